// HVAC end-use totals: heating, cooling, auxiliary, equipment and lighting energy of the zones a
// system serves, each zone's monthly list times its multiplier, with the CO2 of cooling,
// auxiliary and lighting energy. Demands count every zone; delivered energy only the counted
// zones (shell-assumed zones of a shell-and-core compliance run are left out).
#include <deque>
#include <string>
#include <vector>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "zoneenergy/fuel_co2.h"
#include "model/hvac.h"
#include "model/monthly_values.h"

namespace {

struct Total {
  Monthly months{};
  double year = 0.0;
};

// Which zones count in the delivered totals, decided once per total.
std::vector<bool> CountedZones(const BOC& store, const RecordList<ZONE>& zones, int compliancePosition) {
  std::vector<bool> counted;
  counted.reserve(zones.size());
  for (const ZONE& zone : zones) counted.push_back(IsCountedZone(store, compliancePosition, zone.position));
  return counted;
}

// The zones' monthly lists times their multipliers; only the counted zones when a mask is given.
Total SumZones(const BOC& store, const RecordList<ZONE>& zones, KeyName keyword,
               const std::vector<bool>* counted = nullptr) {
  Total total;
  for (size_t i = 0; i < zones.size(); ++i) {
    const ZONE& zone = zones[i];
    if (counted != nullptr && !(*counted)[i]) continue;
    const double multiplier = store.Vnum(zone.position, "MULTIPLIER");
    const Monthly values = ReadMonthly(store, zone.position, keyword);
    for (int m = 0; m < kMonths; ++m) {
      const double v = values[m] * multiplier;
      total.months[m] += v;
      total.year += v;
    }
  }
  return total;
}

Monthly ToKwh(const Monthly& mj) {
  Monthly kwh{};
  for (int m = 0; m < kMonths; ++m) kwh[m] = mj[m] / 3.6;
  return kwh;
}

void WriteTotal(BOC& store, int position, KeyName monthly, KeyName annual, const Total& total) {
  WriteMonthly(store, position, monthly, total.months);
  store.ModKeyNumber(position, annual, total.year);
}

// Writes the MJ total and its kWh companion.
void WriteDelivered(BOC& store, int position, KeyName mjMonthly, KeyName mjAnnual, KeyName kwhMonthly,
                    KeyName kwhAnnual, const Total& mj) {
  WriteTotal(store, position, mjMonthly, mjAnnual, mj);
  WriteMonthly(store, position, kwhMonthly, ToKwh(mj.months));
  store.ModKeyNumber(position, kwhAnnual, mj.year / 3.6);
}

// CO2 of electricity used month by month (auxiliary energy and lighting).
double ElectricityCo2(const PROJECTDefaults& defaults, const PROJECTTables& tables, const BOC& store,
                      int generalPosition, int compliancePosition, const Total& mj) {
  const Co2Factors factors = Co2Factors::Read(tables, store, generalPosition, compliancePosition);
  return factors.OfElectricity(ToKwh(mj.months), static_cast<int>(defaults.Value("dELEC_CODID")));
}

}  // namespace

void HVAC::fQ_PRIM_HEAT(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const std::vector<bool> counted = CountedZones(store, zones, compliancePosition);
  // A zone's auxiliary energy reads its own delivered heating, so the pair runs zone by zone.
  for (ZONE& zone : zones) {
    zone.fQ_PRIM_HEAT(defaults, tables, store);
    zone.fAUX_ENERGY(defaults, tables, store);
  }
  WriteTotal(store, position, "Q-DEM-HEAT-M", "Q-DEM-HEAT", SumZones(store, zones, "Q-DEM-HEAT-M"));
  WriteDelivered(store, position, "Q-PRIM-HEAT-M", "Q-PRIM-HEAT", "KWH-HEAT-M", "KWH-HEAT",
                 SumZones(store, zones, "Q-PRIM-HEAT-M", &counted));
  WriteDelivered(store, position, "Q-PRIM-HEAT-CHP-M", "Q-PRIM-HEAT-CHP", "KWH-HEAT-CHP-M", "KWH-HEAT-CHP",
                 SumZones(store, zones, "Q-PRIM-HEAT-CHP-M", &counted));
}

void HVAC::fQ_PRIM_COOL(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const std::vector<bool> counted = CountedZones(store, zones, compliancePosition);
  for (ZONE& zone : zones) zone.fQ_PRIM_COOL(defaults, tables, store);
  WriteTotal(store, position, "Q-DEM-COOL-M", "Q-DEM-COOL", SumZones(store, zones, "Q-DEM-COOL-M"));
  const Total delivered = SumZones(store, zones, "Q-PRIM-COOL-M", &counted);
  WriteDelivered(store, position, "Q-PRIM-COOL-M", "Q-PRIM-COOL", "KWH-COOL-M", "KWH-COOL", delivered);

  // Grid electricity month by month (in Jersey the year), any other cooling fuel by its annual
  // factor.
  const int fuel = tables.Vint("tFUEL_TYPE_COOL", 1, store.Vcodid(position, "FUEL-TYPE-COOL"));
  const Co2Factors factors = Co2Factors::Read(tables, store, generalPosition, compliancePosition);
  double kg;
  if (fuel == kGridSuppliedElectricity) {
    kg = factors.OfElectricity(ToKwh(delivered.months));
  } else {
    kg = delivered.year / 3.6 * tables.Value(factors.jersey ? "tKGCO2_JER" : "tKGCO2_2019", 1, fuel);
  }
  store.ModKeyNumber(position, "KG-CO2-COOL", kg);
}

void HVAC::fQ_AUX(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const std::vector<bool> counted = CountedZones(store, zones, compliancePosition);
  const Total mj = SumZones(store, zones, "Q-AUX-M", &counted);
  store.ModKeyNumber(position, "Q-AUX", mj.year);
  store.ModKeyNumber(position, "KWH-AUX", mj.year / 3.6);
  store.ModKeyNumber(position, "KG-CO2-AUX", ElectricityCo2(defaults, tables, store, generalPosition, compliancePosition, mj));
  WriteMonthly(store, position, "KWH-AUX-M", ToKwh(mj.months));
  WriteMonthly(store, position, "Q-AUX-M", mj.months);
}

void HVAC::fQ_PRIM_EQUP(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const std::vector<bool> counted = CountedZones(store, zones, compliancePosition);
  for (ZONE& zone : zones) zone.fQ_PRIM_EQUP(defaults, tables, store);
  WriteDelivered(store, position, "Q-PRIM-EQUP-M", "Q-PRIM-EQUP", "KWH-EQUP-M", "KWH-EQUP",
                 SumZones(store, zones, "Q-PRIM-EQUP-M", &counted));
}

void HVAC::fQ_PRIM_LI(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const std::vector<bool> counted = CountedZones(store, zones, compliancePosition);
  for (ZONE& zone : zones) zone.fQ_PRIM_LI(defaults, tables, store);
  const Total mj = SumZones(store, zones, "Q-PRIM-LI-M", &counted);
  WriteDelivered(store, position, "Q-PRIM-LI-M", "Q-PRIM-LI", "KWH-LI-M", "KWH-LI", mj);
  store.ModKeyNumber(position, "KG-CO2-LI", ElectricityCo2(defaults, tables, store, generalPosition, compliancePosition, mj));
}
