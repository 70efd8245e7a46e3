// The reference building: a comparison file loaded as the case "REF" and changed in place. The
// standard rules give every system the reference plant (a gas boiler with the reference seasonal
// efficiencies and free cooling) and every zone the reference lighting; the Jersey rules make
// every system and hot-water generator direct electric, each bivalent entry alike.
#include <string>
#include <vector>

#include "comparison/comparison_object.h"
#include "core/boc.h"
#include "core/runlog.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "project/project.h"

namespace {

// The list text of n copies of one text or number (a list keeps its number of entries).
std::string RepeatedTexts(size_t n, const std::string& text) { return QuotedListText(std::vector<std::string>(n, text)); }
std::string RepeatedNumbers(size_t n, double x) { return NumberListTextOf(std::vector<double>(n, x)); }

constexpr const char* kGridElectricityText = "Grid Supplied Electricity";

}  // namespace

void PROJECT::Reference(PROJECTDefaults&, PROJECTTables& tables, PROJECTTables&) {
  SendLog("\nUpdating building definition...");
  BOC& store = inputStore;
  store.ModKey(generalPos, "NOT-TYPE", "REF");
  const int nc = store.Vint(generalPos, "NOT-CASE");
  if (store.Vcodid(compliancePos, "BR-TYPE") != codes::kBrJersey) {
    for (HVAC& hvac : hvacs) {
      const int at = hvac.position;
      store.ModKeyNumber(at, "COOL-SSEER", tables.Value("Not_HVAC_Eff", 4, nc));
      store.ModKeyNumber(at, "HEAT-SSEFF", tables.Value("Not_HVAC_Eff", 9, nc));
      store.ModKey(at, "FREE-COOLING", "YES");
      store.ModKey(at, "FUEL-TYPE", "Natural Gas");
      store.ModKey(at, "HEAT-SOURCE", "LTHW boiler");
      for (ZONE& zone : hvac.zones) {
        store.ModKey(zone.position, "LIGHT-TYPE", store.Vcod(zone.position, "LIGHT-TYPE") == "NOT1" ? "REF1" : "REF2");
      }
    }
    for (DHW_GENERATOR& generator : dhwGenerators) {
      store.ModKey(generator.position, "HEAT-GEN-TYPE", "Dedicated hot water boiler");
      store.ModKey(generator.position, "FUEL-TYPE", "Natural Gas");
    }
    return;
  }
  for (HVAC& hvac : hvacs) {
    const int at = hvac.position;
    store.ModKeyNumber(at, "HEAT-SSEFF", tables.Value("Not_Space_Heat_SEff_6", 1, nc));
    store.ModKey(at, "BH-HEAT-SSEFF", RepeatedNumbers(store.Vlnum(at, "BH-HEAT-SSEFF").size(), store.Vnum(at, "HEAT-SSEFF")));
    store.ModKey(at, "FUEL-TYPE", kGridElectricityText);
    store.ModKey(at, "BH-FUEL-TYPE", RepeatedTexts(store.Vltext(at, "BH-FUEL-TYPE").size(), kGridElectricityText));
    store.ModKey(at, "BH-FUEL-ID-NOT",
                 RepeatedNumbers(store.Vlnum(at, "BH-FUEL-ID-NOT").size(), store.Vcodid(at, "FUEL-TYPE")));
    store.ModKey(at, "BH-HEAT-SOURCE",
                 RepeatedTexts(store.Vltext(at, "BH-HEAT-SOURCE").size(), "Direct or storage electric heater"));
  }
  for (DHW_GENERATOR& generator : dhwGenerators) {
    const int at = generator.position;
    store.ModKeyNumber(at, "HEAT-GEN-EFF", tables.Value("Not_Water_Heat_SEff_5", 1, nc));
    store.ModKey(at, "BH-HEAT-GEN-EFF",
                 RepeatedNumbers(store.Vlnum(at, "BH-HEAT-GEN-EFF").size(), store.Vnum(at, "HEAT-GEN-EFF")));
    store.ModKey(at, "FUEL-TYPE", kGridElectricityText);
    store.ModKey(at, "BH-FUEL-TYPE", RepeatedTexts(store.Vltext(at, "BH-FUEL-TYPE").size(), kGridElectricityText));
    store.ModKey(at, "BH-FUEL-ID-NOT",
                 RepeatedNumbers(store.Vlnum(at, "BH-FUEL-ID-NOT").size(), store.Vcodid(at, "FUEL-TYPE")));
    store.ModKey(at, "BH-HEAT-GEN-TYPE",
                 RepeatedTexts(store.Vltext(at, "BH-HEAT-GEN-TYPE").size(), "Stand-alone water heater"));
  }
}
