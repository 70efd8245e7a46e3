// The heating seasonal efficiency of a comparison building of a current rule set for one heat
// source of its system: chosen from the notional-efficiency tables by heat source, fuel and the
// zone's notional case (the first matching rule decides), and returned as the source's load
// share over that efficiency so that the heating step can add the terms of all sources.
#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/zone.h"

namespace {

// The column of the district-heating interpolation under the older rules.
constexpr int kInterpolationColumn = 9;

double Efficiency(const PROJECTTables& tables, int table, int column) {
  return tables.Value("Not_Space_Heat_SEff_" + std::to_string(table), 1, column);
}

bool IsElectricHeatPump(int source) { return source == 18 || source == 19; }
bool IsFuelHeatPump(int source) { return source == 12 || source == 13; }
bool IsDistrictHeating(int source, int fuel) { return source == 15 && fuel == 13; }
bool IsLowCarbonFuel(int fuel) { return fuel == 3 || fuel == 9 || fuel == 12; }

bool IsHeatingOnly(const PROJECTTables& tables, int hvacType) {
  return tables.Value("tSYS_COOL", 1, hvacType) == 0 && tables.Value("tSYS_VENT", 1, hvacType) == 0;
}

// The load share over the efficiency; an efficiency of 0 gives 0, never an infinite term.
double LoadOverEfficiency(double load, double efficiency) { return efficiency == 0.0 ? 0.0 : load / efficiency; }

}  // namespace

double ZONE::fHSSeff(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, const std::string& heatSource,
                     const std::string& fuelText, double load, int hvacType, int generalPos, int zonePos) {
  const int source = HeatSourceId(heatSource);
  const int fuel = FuelTypeId(fuelText);
  const int zoneCase = store.Vint(zonePos, "NOT-CASE");
  double t;
  if (IsElectricHeatPump(source) && fuel == 10) {
    t = Efficiency(tables, 4, zoneCase);
  } else if (IsFuelHeatPump(source)) {
    t = Efficiency(tables, 3, zoneCase);
  } else if (IsDistrictHeating(source, fuel)) {
    if (store.Vint(generalPos, "NOT-CASE") > 8) {
      t = tables.Value("Not_Dist_Heat_SEFF", 1, zoneCase);
    } else {
      // Between the two district-heating CO2 factors the efficiency moves linearly from the
      // low-carbon to the ordinary boiler figure.
      const double f = store.Vnum(generalPos, "DH-CO2F");
      const double f1 = defaults.Value("dNOT_DISTRICT_HEAT1");
      const double f2 = defaults.Value("dNOT_DISTRICT_HEAT2");
      const double s1 = Efficiency(tables, 1, kInterpolationColumn);
      const double s2 = Efficiency(tables, 2, kInterpolationColumn);
      if (f < f1) {
        t = s1;
      } else if (f > f2) {
        t = s2;
      } else {
        t = s1 + (f - f1) * (s2 - s1) / (f2 - f1);
      }
    }
  } else if (IsLowCarbonFuel(fuel)) {
    t = Efficiency(tables, 1, zoneCase);
  } else if (zoneCase == 11 && IsHeatingOnly(tables, hvacType)) {
    t = Efficiency(tables, 5, zoneCase);
  } else if (fuel == 10) {
    t = Efficiency(tables, 6, zoneCase);
  } else {
    t = Efficiency(tables, 2, zoneCase);
  }
  return LoadOverEfficiency(load, t);
}

double ZONE::fHSSeff2021(PROJECTDefaults&, PROJECTTables& tables, BOC& store, const std::string& heatSource,
                         const std::string& fuelText, double load, int hvacType, int generalPos, int zonePos,
                         bool modular) {
  const int source = HeatSourceId(heatSource);
  const int fuel = FuelTypeId(fuelText);
  const int zoneCase = store.Vint(zonePos, "NOT-CASE");
  double t;
  if (IsElectricHeatPump(source) && fuel == 10) {
    t = Efficiency(tables, 4, zoneCase);
  } else if (IsFuelHeatPump(source)) {
    t = Efficiency(tables, 3, zoneCase);
  } else if (IsDistrictHeating(source, fuel)) {
    t = store.Vint(generalPos, "NOT-CASE") <= 17 ? tables.Value("Not_Dist_Heat_SEFF", 1, zoneCase)
                                                 : Efficiency(tables, 1, zoneCase);
  } else if (IsLowCarbonFuel(fuel)) {
    t = Efficiency(tables, 1, zoneCase);
  } else if (fuel == 10 && modular) {
    t = Efficiency(tables, 8, zoneCase);
  } else if (fuel == 10) {
    t = Efficiency(tables, 6, zoneCase);
  } else if ((zoneCase == 14 || zoneCase == 17 || zoneCase == 20) && IsHeatingOnly(tables, hvacType)) {
    t = Efficiency(tables, 5, zoneCase);
  } else if (fuel == 8) {
    t = Efficiency(tables, 7, zoneCase);
  } else {
    t = Efficiency(tables, 2, zoneCase);
  }
  return LoadOverEfficiency(load, t);
}
