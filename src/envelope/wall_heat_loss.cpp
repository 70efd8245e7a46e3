// Heat-loss coefficients, thermal capacity and opaque solar gains of walls, doors and thermal bridges.
#include <array>
#include <string>
#include <vector>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "envelope/envelope_rules.h"
#include "model/monthly_values.h"
#include "model/wall.h"


namespace {

// The areal heat capacities of a construction scaled by an area: its first two "CM" values
// times the factor, a value the construction does not give counting as 0.
std::array<double, 2> Capacity(const BOC& store, int construction, double factor) {
  const std::span<const double> perArea = store.Value(construction, "CM").Numbers();
  return {perArea.size() > 0 ? perArea[0] * factor : 0.0, perArea.size() > 1 ? perArea[1] * factor : 0.0};
}

// The solar gain absorbed by an opaque element of that U-value and area and re-emitted inwards,
// in each month: absorptance times external surface resistance (`D039`), times the month's
// irradiation on its orientation.
Monthly OpaqueSolarGain(const PROJECTDefaults& defaults, const Monthly& irradiation, double uValue, double area) {
  const double factor = defaults.Value("D039") * uValue * area;
  Monthly gain{};
  for (size_t m = 0; m < 12; ++m) gain[m] = factor * irradiation[m];
  return gain;
}

}  // namespace

void TM_BRIDGE::fH_TR(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  store.ModKeyNumber(position, "H-TR", store.Vnum(position, "PSI") * store.Vnum(position, "L"));
}

void WALL::fH_TR(PROJECTDefaults& defaults, PROJECTTables&, BOC& store) {
  const double net = store.Vnum(position, "NET-AREA");
  const double u = store.Vnum(position, "U-VALUE");
  double h = envelope::AreaFactor(defaults, store.Vcodid(position, "TYPE")) * net * u;
  double windowArea = 0.0;
  double windowLoss = 0.0;  // U x area of the windows
  for (const WINDOW& window : windows) {
    const double multiplier = store.Vnum(window.position, "MULTIPLIER");
    const double area = store.Vnum(window.position, "AREA") * multiplier;
    h += store.Vnum(window.position, "H-TR") * multiplier;
    windowArea += area;
    windowLoss += store.Vnum(window.position, "U-VALUE") * area;
  }
  for (const TM_BRIDGE& bridge : tmBridges) h += store.Vnum(bridge.position, "H-TR") * store.Vnum(bridge.position, "MULTIPLIER");
  for (const DOOR& door : doors) h += store.Vnum(door.position, "H-TR") * store.Vnum(door.position, "MULTIPLIER");
  store.ModKeyNumber(position, "H-TR", h);
  // The area-weighted U-value of the opaque part with its windows; 0 for an element without area.
  store.ModKeyNumber(position, "U-VALUE-WALL/WIN", Quotient(net * u + windowLoss, windowArea + net));
}

void WALL::fCM(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  // An element between two spaces of the same kind stores heat from both sides.
  const double factor = store.Vnum(position, "NET-AREA") * (store.Vcodid(position, "TYPE") == envelope::kAgainstSame ? 2.0 : 1.0);
  const std::array<double, 2> capacity = Capacity(store, envelope::ConstructionOf(store, position), factor);
  store.ModKeyNumbers(position, "CM", capacity.data(), capacity.size());
}

void WALL::fQ_SUN_NT(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  Monthly gain{};
  if (store.Vcodid(position, "TYPE") == envelope::kExterior) {
    const int orientation = store.Vcodid(position, "ORIENTATION");
    gain = OpaqueSolarGain(defaults, envelope::WeatherColumn(tables, store, generalPosition, "T010", orientation),
                           store.Vnum(position, "U-VALUE"), store.Vnum(position, "NET-AREA"));
    for (const DOOR& door : doors) {
      const double multiplier = store.Vnum(door.position, "MULTIPLIER");
      const Monthly doorGain = ReadMonthly(store, door.position, "Q-SUN-NT");
      for (size_t m = 0; m < 12; ++m) gain[m] += doorGain[m] * multiplier;
    }
  }
  WriteMonthly(store, position, "Q-SUN-NT", gain);
}

void DOOR::fH_TR(PROJECTDefaults& defaults, PROJECTTables&, BOC& store) {
  double h = envelope::AreaFactor(defaults, store.Vcodid(parentPosition, "TYPE")) * store.Vnum(position, "AREA") *
             store.Vnum(position, "U-VALUE");
  for (const TM_BRIDGE& bridge : tmBridges) h += store.Vnum(bridge.position, "H-TR") * store.Vnum(bridge.position, "MULTIPLIER");
  store.ModKeyNumber(position, "H-TR", h);
}

void DOOR::fCM(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  const std::array<double, 2> capacity =
      Capacity(store, envelope::ConstructionOf(store, position), store.Vnum(position, "AREA"));
  store.ModKeyNumbers(position, "CM", capacity.data(), capacity.size());
}

void DOOR::fQ_SUN_NT(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  WriteMonthly(store, position, "Q-SUN-NT",
               OpaqueSolarGain(defaults,
                               envelope::WeatherColumn(tables, store, generalPosition, "T010",
                                                       store.Vcodid(parentPosition, "ORIENTATION")),
                               store.Vnum(position, "U-VALUE"), store.Vnum(position, "AREA")));
}
