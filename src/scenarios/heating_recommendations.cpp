// The heating recommendations: a better heat generator ("EPC-H3" condensing, "EPC-H1"
// high-efficiency, "EPC-H4" in place of one of default efficiency), heat pumps in place of
// low-efficiency electric heating ("EPC-R1", "EPC-R5"), controls ("EPC-H2", "EPC-H5" to
// "EPC-H8") and fuel switches ("EPC-F1" to "EPC-F6"). Each is rated by what it would do to the
// building's price-weighted energy and CO2: a system's heating energy and the hot water of the
// generators it serves, in MJ, replaced by their improved figures.
#include <string>
#include <vector>

#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/monthly_values.h"
#include "project/project.h"
#include "scenarios/hvac_recommendations.h"
#include "scenarios/recommendation_rules.h"

namespace {

using recommendations::BuildingFigures;
using recommendations::FuelFigures;
using recommendations::Rating;

// A control keyword at this code is a missing control.
constexpr int kControlMissing = 2;
constexpr int kDefaultEfficiency = 1;
// Fuel codes of the fuel-switch groups, literal codes of the fixed fuel numbering.
constexpr int kNaturalGas = 1;
constexpr int kLpg = 2;
constexpr int kOil = 4;
constexpr int kCoal = 5;
// kWh/m2 a year of heating at which the paybacks of the heating codes are given.
constexpr double kHeatingReferenceIntensity = 140;

// One HVAC system as the heating codes see it.
struct HeatingSystem {
  int position = 0;
  int fuel = 0;
  double efficiency = 0.0;  // the heat generator's seasonal efficiency
  FuelFigures figures;
  double heatingEnergy = 0.0;
  double heatingCo2 = 0.0;
  double servedEnergy = 0.0;
  double servedCo2 = 0.0;
  bool centralTimeGap = false;
  bool roomTimeGap = false;
  bool roomTemperatureGap = false;
  bool optimumStartGap = false;
  bool weatherCompensationGap = false;
  bool defaultEfficiency = false;

  double Energy() const { return heatingEnergy + servedEnergy; }
  // The served generators' energy is weighted at the system's own fuel.
  double WeightedEnergy() const { return Energy() * figures.priceWeight; }
  double Co2() const { return heatingCo2 + servedCo2; }
  bool FullTimeGap() const { return centralTimeGap && roomTimeGap && optimumStartGap; }
};

HeatingSystem HeatingSystemOf(const PROJECTTables& tables, const BOC& store, const HVAC& hvac) {
  HeatingSystem s;
  const int p = hvac.position;
  s.position = p;
  s.fuel = store.Vcodid(p, "FUEL-TYPE");
  s.efficiency = store.Vnum(p, "HEAT-GEN-SEFF");
  s.figures = recommendations::FuelOf(tables, store, s.fuel, hvac.generalPosition);
  s.heatingEnergy = store.Vnum(p, "Q-PRIM-HEAT");
  s.heatingCo2 = store.Vnum(p, "KG-CO2-HEAT");
  for (int generator : store.Vlrefid(p, "DHW-SERVED-REF")) {
    if (generator < 0) continue;
    s.servedEnergy += store.Vnum(generator, "Q-PRIM");
    s.servedCo2 += store.Vnum(generator, "KG-CO2-DHW");
  }
  s.centralTimeGap = store.Vcodid(p, "CEN-TIME-CTRL") == kControlMissing;
  s.roomTimeGap = store.Vcodid(p, "ROOM-TIME-CTRL") == kControlMissing;
  s.roomTemperatureGap = store.Vcodid(p, "ROOM-TEMP-CTRL") == kControlMissing;
  s.optimumStartGap = store.Vcodid(p, "OPTIMUM-START") == kControlMissing;
  s.weatherCompensationGap = store.Vcodid(p, "WEATHER-COMP") == kControlMissing;
  s.defaultEfficiency = store.Vcodid(p, "EFF-DEFAULT-HEAT") == kDefaultEfficiency;
  return s;
}

// What makes a system eligible for a code.
enum class Property {
  CondensingCandidate,    // burns gas, LPG or oil at a seasonal efficiency not rated GOOD
  PoorEfficiency,         // a seasonal efficiency rated POOR
  LowEfficiencyElectric,  // grid electricity below the low-efficiency bound
  DefaultEfficiency,
  FullTimeGap,            // central time control, room time control and optimum start all missing
  CentralTimeGap,
  RoomTimeGap,
  RoomTemperatureGap,
  OptimumStartGap,
  WeatherCompensationGap,
  LpgOrOil,
  Coal,
  Gas,
};

// How a code improves an eligible system: its efficiency raised to a library value, its energy
// divided by a control divisor, or its fuel switched to the fuel that a fuel-code default names.
enum class Improvement { Efficiency, Control, FuelSwitch };

struct HeatingCode {
  const char* code;
  Property property;          // eligibility of a system, and of the building through any system
  Property buildingProperty;  // eligibility of a system in the building's code
  Improvement improvement;
  const char* target;         // the improved efficiency, the control divisor or the target fuel code
  const char* payback;
};

// "EPC-H3" and "EPC-H1" are decided for the building by its weighted ratings; every other code
// when some heating system has its property. At the building level "EPC-H2" improves every
// system whose central time control is missing. The lists are distinct keywords, so the order
// of the codes only orders the log's warnings.
constexpr HeatingCode kHeatingCodes[] = {
    {"EPC-H3", Property::CondensingCandidate, Property::CondensingCandidate, Improvement::Efficiency, "REC_DEF20", "dEPC_H3"},
    {"EPC-H1", Property::PoorEfficiency, Property::PoorEfficiency, Improvement::Efficiency, "REC_DEF15", "dEPC_H1"},
    {"EPC-R1", Property::LowEfficiencyElectric, Property::LowEfficiencyElectric, Improvement::Efficiency, "REC_DEF16", "dEPC_R1"},
    {"EPC-R5", Property::LowEfficiencyElectric, Property::LowEfficiencyElectric, Improvement::Efficiency, "REC_DEF17", "dEPC_R5"},
    {"EPC-H4", Property::DefaultEfficiency, Property::DefaultEfficiency, Improvement::Efficiency, "REC_DEF15", "dEPC_H4"},
    {"EPC-H2", Property::FullTimeGap, Property::CentralTimeGap, Improvement::Control, "REC_DEF21", "dEPC_H2"},
    {"EPC-H5", Property::RoomTimeGap, Property::RoomTimeGap, Improvement::Control, "REC_DEF21", "dEPC_H5"},
    {"EPC-H6", Property::RoomTemperatureGap, Property::RoomTemperatureGap, Improvement::Control, "REC_DEF22", "dEPC_H6"},
    {"EPC-H7", Property::OptimumStartGap, Property::OptimumStartGap, Improvement::Control, "REC_DEF22", "dEPC_H7"},
    {"EPC-H8", Property::WeatherCompensationGap, Property::WeatherCompensationGap, Improvement::Control, "REC_DEF23", "dEPC_H8"},
    {"EPC-F1", Property::LpgOrOil, Property::LpgOrOil, Improvement::FuelSwitch, "dGAS_CODID", "dEPC_F1"},
    {"EPC-F2", Property::Coal, Property::Coal, Improvement::FuelSwitch, "dGAS_CODID", "dEPC_F2"},
    {"EPC-F3", Property::Coal, Property::Coal, Improvement::FuelSwitch, "dBIOMASS_CODID", "dEPC_F3"},
    {"EPC-F4", Property::LpgOrOil, Property::LpgOrOil, Improvement::FuelSwitch, "dBIOMASS_CODID", "dEPC_F4"},
    {"EPC-F5", Property::Gas, Property::Gas, Improvement::FuelSwitch, "dBIOMASS_CODID", "dEPC_F5"},
    {"EPC-F6", Property::Coal, Property::Coal, Improvement::FuelSwitch, "dOIL_CODID", "dEPC_F6"},
};

bool Has(const PROJECTDefaults& defaults, const HeatingSystem& s, Property property) {
  switch (property) {
    case Property::CondensingCandidate: {
      const bool boilerFuel = s.fuel == recommendations::FuelCodeDefault(defaults, "dGAS_CODID") ||
                              s.fuel == recommendations::FuelCodeDefault(defaults, "dLPG_CODID") ||
                              s.fuel == recommendations::FuelCodeDefault(defaults, "dOIL_CODID");
      return boilerFuel && s.efficiency <= defaults.Value("REC_DEF3");
    }
    case Property::PoorEfficiency: return s.efficiency <= defaults.Value("REC_DEF4");
    case Property::LowEfficiencyElectric:
      return s.fuel == recommendations::FuelCodeDefault(defaults, "dELEC_CODID") &&
             s.efficiency < defaults.Value("REC_DEF7");
    case Property::DefaultEfficiency: return s.defaultEfficiency;
    case Property::FullTimeGap: return s.FullTimeGap();
    case Property::CentralTimeGap: return s.centralTimeGap;
    case Property::RoomTimeGap: return s.roomTimeGap;
    case Property::RoomTemperatureGap: return s.roomTemperatureGap;
    case Property::OptimumStartGap: return s.optimumStartGap;
    case Property::WeatherCompensationGap: return s.weatherCompensationGap;
    case Property::LpgOrOil: return s.fuel == kLpg || s.fuel == kOil;
    case Property::Coal: return s.fuel == kCoal;
    case Property::Gas: return s.fuel == kNaturalGas;
  }
  return false;
}

// A system's price-weighted energy and CO2 after a code's improvement.
struct Improved {
  double weightedEnergy = 0.0;
  double co2 = 0.0;
};

Improved ImprovedBy(const PROJECTDefaults& defaults, const PROJECTTables& tables, const HeatingSystem& s,
                    const HeatingCode& code) {
  Improved after;
  if (code.improvement == Improvement::FuelSwitch) {
    const int fuel = recommendations::FuelCodeDefault(defaults, code.target);
    after.weightedEnergy = s.Energy() * tables.Value("tFuel_Price_Weighting", 1, fuel);
    after.co2 = s.Co2() * Quotient(tables.Value("tKGCO2_2019", 1, fuel), s.figures.co2Factor);
    return after;
  }
  // An improvement value of 0 counts as removing the system's energy and CO2.
  const double divisor = defaults.Value(code.target);
  const double factor = code.improvement == Improvement::Efficiency ? Quotient(s.efficiency, divisor)
                                                                     : Quotient(1, divisor);
  after.weightedEnergy = s.Energy() * factor * s.figures.priceWeight;
  after.co2 = s.Co2() * factor;
  return after;
}

double RelativeCarbon(const PROJECTDefaults& defaults, const PROJECTTables& tables, const HeatingSystem& s,
                      const HeatingCode& code) {
  return tables.Value("tRel_Carbon", recommendations::FuelCodeDefault(defaults, code.target), s.fuel);
}

}  // namespace

namespace recommendations {

void RecommendHeatingOfSystem(const PROJECTDefaults& defaults, const PROJECTTables& tables, BOC& store,
                              const HVAC& system, const DATA_REC& benchmarks) {
  const HeatingSystem s = HeatingSystemOf(tables, store, system);
  const Rating rating = EfficiencyRating(s.efficiency, defaults.Value("REC_DEF3"), defaults.Value("REC_DEF4"), false);
  store.ModKey(s.position, "REC-PERFORMANCE-HEAT", Word(rating));

  const BuildingFigures building = BuildingOf(store, system.generalPosition);
  for (const HeatingCode& code : kHeatingCodes) {
    if (!Has(defaults, s, code.property)) continue;
    const Improved after = ImprovedBy(defaults, tables, s, code);
    const double payback =
        Payback(defaults.Value(code.payback), kHeatingReferenceIntensity, benchmarks.heating, building.floorArea);
    double saving = payback * s.figures.paybackFactor;
    if (code.improvement == Improvement::FuelSwitch) saving *= RelativeCarbon(defaults, tables, s, code);
    RateAndRecord(defaults, store, s.position, code.code, building,
                  building.weightedEnergy - s.WeightedEnergy() + after.weightedEnergy,
                  building.co2 - s.Co2() + after.co2, payback, saving);
  }
}

HeatingTotals RecommendHeatingOfBuilding(const PROJECTDefaults& defaults, const PROJECTTables& tables,
                                         PROJECT& actual, const PROJECT& comparison) {
  BOC& store = actual.inputStore;
  const BuildingFigures building = BuildingOf(store, actual.generalPos);

  // The heating systems and their sums; a system whose type does not heat takes no part.
  std::vector<HeatingSystem> systems;
  HeatingTotals totals;
  double weightedEnergy = 0.0, efficiencyByEnergy = 0.0, efficiencyByCo2 = 0.0, paybackByEnergy = 0.0;
  bool fossil = false;
  for (const HVAC& hvac : actual.hvacs) {
    if (!Heats(tables, store, hvac.position)) continue;
    const HeatingSystem& s = systems.emplace_back(HeatingSystemOf(tables, store, hvac));
    totals.energy += s.Energy();
    totals.co2 += s.Co2();
    weightedEnergy += s.WeightedEnergy();
    efficiencyByEnergy += s.efficiency * s.Energy();
    efficiencyByCo2 += s.efficiency * s.Co2();
    paybackByEnergy += s.figures.paybackFactor * s.Energy();
    fossil = fossil || s.fuel == kNaturalGas || s.fuel == kLpg || s.fuel == kOil;
  }
  const double paybackFactor = Quotient(paybackByEnergy, totals.energy);
  store.ModKeyNumber(actual.recProjectPos, "F-PAYBACK-HEAT", paybackFactor);

  const double good = defaults.Value("REC_DEF3");
  const double poor = defaults.Value("REC_DEF4");
  const Rating byEnergy = EfficiencyRating(Quotient(efficiencyByEnergy, totals.energy), good, poor, true);
  const Rating byCo2 = EfficiencyRating(Quotient(efficiencyByCo2, totals.co2), good, poor, true);
  store.ModKey(actual.recProjectPos, "PERF-HEAT-ENERGY", Word(byEnergy));
  store.ModKey(actual.recProjectPos, "PERF-HEAT-CO2", Word(byCo2));

  const int general = ComparisonGeneral(comparison);
  const double benchmark =
      comparison.inputStore.Vnum(general, "KWH-HEAT") * TypicalFactor(tables, store, actual.compliancePos);
  for (const HeatingCode& code : kHeatingCodes) {
    bool triggered = false;
    if (code.property == Property::CondensingCandidate) {
      triggered = fossil && (FairOrPoor(byEnergy) || FairOrPoor(byCo2));
    } else if (code.property == Property::PoorEfficiency) {
      triggered = byEnergy == Rating::Poor || byCo2 == Rating::Poor;
    } else {
      for (const HeatingSystem& s : systems) triggered = triggered || Has(defaults, s, code.property);
    }
    if (!triggered) continue;

    // Every heating system counts, improved where it is eligible: the same systems whose energy
    // and CO2 the totals hold.
    double newEnergy = 0.0, newCo2 = 0.0, relativeCarbon = 0.0;
    for (const HeatingSystem& s : systems) {
      if (!Has(defaults, s, code.buildingProperty)) {
        newEnergy += s.WeightedEnergy();
        newCo2 += s.Co2();
        continue;
      }
      const Improved after = ImprovedBy(defaults, tables, s, code);
      newEnergy += after.weightedEnergy;
      newCo2 += after.co2;
      // A switch's relative carbon is weighted by the systems' shares of the weighted heating
      // energy (none when the heating systems use no energy).
      if (code.improvement == Improvement::FuelSwitch) {
        relativeCarbon += RelativeCarbon(defaults, tables, s, code) * Quotient(s.WeightedEnergy(), weightedEnergy);
      }
    }
    const double payback =
        Payback(defaults.Value(code.payback), kHeatingReferenceIntensity, benchmark, building.floorArea);
    double saving = paybackFactor * payback;
    if (code.improvement == Improvement::FuelSwitch) saving *= relativeCarbon;
    RateAndRecord(defaults, store, actual.recProjectPos, code.code, building,
                  building.weightedEnergy - weightedEnergy + newEnergy, building.co2 - totals.co2 + newCo2, payback,
                  saving);
  }
  return totals;
}

}  // namespace recommendations
