// The HVAC-SYSTEM object of a comparison building: the actual system's type, heat source,
// multiplier and mixed-mode and free-cooling answers, with the notional fuels, seasonal
// efficiencies, heat recovery, fan power and metering of the rule set that the notional case
// selects. Its first step records the notional bivalent lists on the actual system.
#include <string>
#include <vector>

#include "comparison/comparison_object.h"
#include "comparison/notional_cases.h"
#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/hvac.h"

namespace {

// Builds one comparison system from an actual one. The bivalent lists are first extended on the
// actual system with any combined heat and power share, then read back to derive fuel codes and
// the seasonal heating efficiency. The notional case steers every later choice: older cases take
// fuel from the general object and efficiencies from a grouped table, the others apply the fuel
// and efficiency rules to each entry. The finished object is appended to the comparison store at
// the end.
constexpr int kCombinedHeatAndPowerClass = 20;
// HeatSourceId later turns this text into a code, so another spelling could change which rules the
// added entry meets.
constexpr const char* kCombinedHeatAndPowerBoiler = "LTHW boiler";

// The element of a list, 0 past its end (a load list that set-up left one shorter).
double LoadAt(const std::vector<double>& loads, size_t i) { return i < loads.size() ? loads[i] : 0.0; }

// True for a modular or portable building: both answers of the governing compliance object
// have code 1.
bool IsModularBuilding(const BOC& store, int compliance) {
  // A negative position means there is no object to ask, so it is tested before the lookups and
  // gives false.
  return compliance >= 0 && store.Vcodid(compliance, "MODULAR-PORTABLE") == codes::kYes &&
         store.Vcodid(compliance, "MODULAR-YEARS") == codes::kYes;
}

}  // namespace

// Reads the actual lists and writes separate "-NOT" keys, so running it again does not add the
// extra entry twice.
void HVAC::fADJUST_BH_NOT(PROJECTDefaults&, PROJECTTables&, BOC& store, int at) {
  std::vector<std::string> sources = store.Vltext(at, "BH-HEAT-SOURCE");
  std::vector<std::string> fuels = store.Vltext(at, "BH-FUEL-TYPE");
  std::vector<double> loads = store.Vlnum(at, "BH-LOAD");
  if (store.Vcodid(at, "CHP") == codes::kYes) {
    // The last combined heat and power generator of the store decides.
    std::string fuel;
    // With no such generator in the store the share stays 0: the entry is still added, with an
    // empty fuel and no load, and the other loads keep their values.
    double share = 0.0;
    for (int i = 0; i < store.ObjectCount(); ++i) {
      if (store.Object(i).classNumber != kCombinedHeatAndPowerClass) continue;
      fuel = store.Vcod(i, "FUEL-TYPE");
      share = store.Vnum(i, "BUILD-CHP-SHEAT");
    }
    sources.emplace_back(kCombinedHeatAndPowerBoiler);
    fuels.push_back(fuel);
    // Scaled before the share is appended, so that the share itself is not reduced. Loads of 0.7
    // and 0.3 with a share of 0.4 become 0.42, 0.18 and 0.4, which still add up to 1.
    for (double& load : loads) load *= 1.0 - share;
    loads.push_back(share);
  }
  store.ModKey(at, "BH-HEAT-SOURCE-NOT", QuotedListText(sources));
  store.ModKey(at, "BH-FUEL-TYPE-NOT", QuotedListText(fuels));
  store.ModKey(at, "BH-LOAD-NOT", NumberListTextOf(loads));
}

void HVAC::Notional(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison, int at) {
  ComparisonObject o(comparison, store.Object(at).name, "HVAC-SYSTEM");
  o.Code("TYPE", store.Vcod(at, "TYPE"));
  o.Code("HEAT-SOURCE", store.Vcod(at, "HEAT-SOURCE"));

  // Must run before the "-NOT" lists are read or copied below, which would otherwise hold stale
  // values or none.
  fADJUST_BH_NOT(defaults, tables, store, at);

  const int nc = store.Vint(generalPosition, "NOT-CASE");
  const bool modular = !notional::IsOlder(nc) && IsModularBuilding(store, compliancePosition);
  const int heatSource = store.Vcodid(at, "HEAT-SOURCE");
  const int fuel = store.Vcodid(at, "FUEL-TYPE");
  const std::string fuelText = store.Vcod(at, "FUEL-TYPE");
  if (notional::IsOlder(nc)) {
    // Any answer other than "GAS", an empty one included, gives oil.
    o.Code("FUEL-TYPE", store.Vcod(generalPosition, "NOT-FUEL") == "GAS" ? "Natural Gas" : "Oil");
  } else if (nc <= 11) {
    o.Code("FUEL-TYPE", FuelNot2013(heatSource, fuel, fuelText, nc));
  } else {
    o.Code("FUEL-TYPE", FuelNot2021(heatSource, fuel, fuelText, nc, modular));
  }

  const std::vector<std::string> sources = store.Vltext(at, "BH-HEAT-SOURCE-NOT");
  const std::vector<std::string> fuels = store.Vltext(at, "BH-FUEL-TYPE-NOT");
  const std::vector<double> loads = store.Vlnum(at, "BH-LOAD-NOT");
  if (!notional::IsOlder(nc)) {
    std::vector<double> fuelIds;
    fuelIds.reserve(fuels.size());
    for (size_t i = 0; i < fuels.size(); ++i) {
      // A source missing from a shorter list reads as empty. The conditional makes a temporary
      // string, which the const reference keeps alive until the end of the pass.
      const std::string& source = i < sources.size() ? sources[i] : std::string();
      const std::string notionalFuel =
          notional::IsCurrent(nc)
              ? FuelNot2021(HeatSourceId(source), FuelTypeId(fuels[i]), fuels[i], nc, modular)
              : FuelNot2013(HeatSourceId(source), FuelTypeId(fuels[i]), fuels[i], nc);
      fuelIds.push_back(FuelTypeId(notionalFuel));
    }
    o.Numbers("BH-FUEL-ID-NOT", fuelIds);
  }
  o.Code("FUEL-TYPE-COOL", "Grid Supplied Electricity");
  o.ListText("BH-HEAT-SOURCE", store.Vtext(at, "BH-HEAT-SOURCE-NOT"));
  o.ListText("BH-FUEL-TYPE", store.Vtext(at, "BH-FUEL-TYPE-NOT"));
  o.ListText("BH-LOAD", store.Vtext(at, "BH-LOAD-NOT"));

  const int type = store.Vcodid(at, "TYPE");
  const bool mixedMode = store.Vcod(at, "MIXED-MODE") == "YES";
  const int ventilated = tables.Vint("tSYS_VENT", 1, type);
  if (notional::IsOlder(nc)) {
    // The older table keeps cooling and heating in different rows of one column. The system type
    // and the case give the group, which is the cooling row unless the system is mixed mode.
    const int group = tables.Vint("tNOT_GROUP", type, nc);
    o.Number("COOL-SSEER", tables.Value("Not_HVAC_Eff", mixedMode ? ventilated + 4 : group, nc));
    // Only group 1 is split by ventilation for heating: a flag of 0 gives 1 and so row 6, a flag
    // of 1 gives 3 and so row 8.
    const int heatingGroup = group == 1 ? 2 * ventilated + 1 : group;
    o.Number("HEAT-SSEFF", tables.Value("Not_HVAC_Eff", mixedMode ? ventilated + 9 : heatingGroup + 5, nc));
  } else {
    o.Number("COOL-SSEER", tables.Value("Not_Space_Cool_SEER", mixedMode ? 2 : 1, nc));
    double sum = 0.0;
    for (size_t i = 0; i < fuels.size(); ++i) {
      const std::string& source = i < sources.size() ? sources[i] : std::string();
      sum += notional::IsCurrent(nc) ? fHSSeff2021(defaults, tables, store, source, fuels[i], LoadAt(loads, i), modular)
                                     : fHSSeff(defaults, tables, store, source, fuels[i], LoadAt(loads, i));
    }
    // The load-weighted harmonic mean: 0.5 at 4 and 0.5 at 0.8 give 0.125 + 0.625 = 0.75, so about
    // 1.33. When no entry contributes the result is 1, unlike the hot-water generators, which
    // write 0.
    o.Number("HEAT-SSEFF", sum > 0 ? 1.0 / sum : 1.0);
  }

  // Other system types leave all three heat recovery keys unwritten.
  if (tables.Value("tSYS_VENT", 1, type) == 1) {
    o.Code("HEAT-REC-SYSTEM", tables.TValue("Not_Heat_Recovery_Sys", 1, nc));
    o.Number("HEAT-REC-SEFF", tables.Value("Not_Heat_Recovery_SEff", 1, nc));
    o.Code("HEAT-REC-VAR-EFF", tables.TValue("Not_Var_Heat_Recovery", 1, nc));
  }
  o.Number("MULTIPLIER", store.Vnum(at, "MULTIPLIER"));
  o.Code("MIXED-MODE", store.Vcod(at, "MIXED-MODE"));
  o.Code("FREE-COOLING", store.Vcod(at, "FREE-COOLING"));
  // Fan power and metering depend on the case alone, not on the type of the actual system.
  o.Number("SFP", tables.Value("tNOT_SFP", 1, nc));
  o.Number("METERING", tables.Value("Not_HVAC_Metering", 1, nc));
  o.AppendTo(comparison);
}
