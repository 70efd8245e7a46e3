// Services compliance-guide value of a hot-water generator: the guide's minimum efficiency for
// a generator of its type and fuel, from the HVAC-generator tables.
#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryTab.h"
#include "model/dhw_generator.h"

namespace {

constexpr int kCentralHeatingBoiler = 1;  // "HEAT-GEN-TYPE": the guide covers the space-heating system instead
constexpr int kJersey = 6;                // "BR-TYPE"
constexpr double kNotCovered = -1111;

}  // namespace

void DHW_GENERATOR::fCOMP_GUIDE_NO(PROJECTDefaults&, PROJECTTables&, BOC& store, PROJECTTables& hvgTables) {
  const int type = store.Vcodid(position, "HEAT-GEN-TYPE");
  double guide = kNotCovered;
  if (type != kCentralHeatingBoiler) {
    const int fuel = store.Vcodid(position, "FUEL-TYPE");
    const bool jersey = store.Vcodid(compliancePosition, "BR-TYPE") == kJersey;
    const std::string name = std::string(jersey ? "tJER_COMPGUIDE_DHW_" : "tCOMPGUIDE_DHW_") + std::to_string(type) +
                             "_" + std::to_string(fuel);
    guide = hvgTables.Value(name, 1, 1);
  }
  store.ModKey(position, "HVACGUIDE-DHW", num2string(guide, -1));
}
