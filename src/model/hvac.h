// Model record of an HVAC system: the zones it serves, held by value, its green-deal degradation
// and its energy-by-fuel block. Its calculation is where the zones of a building are calculated.
#pragma once

#include <array>
#include <string>
#include "model/record_list.h"

#include "model/energy_by_fuel.h"
#include "model/varnobject.h"
#include "model/zone.h"

class BOC;
struct DATA_REC;
class PROJECTDefaults;
class PROJECTTables;

struct HVAC : VARNObject, EnergyByFuelBlock {
  RecordList<ZONE> zones;
  // Green-deal degradation: the current set, then the potential set (cooling SEER, duct
  // leakage, heating seasonal efficiency, specific fan power). Zero until the degradation
  // steps of a green-deal building fill them.
  std::array<double, 8> degradation{};
  // The bivalent heat-source lists are normalised once per record, however often the system
  // is set up again.
  bool bivalent_pending = true;

  // ---- Set-up ----
  // Validates and repairs the system's keywords before its zones are read.
  void Init(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, PROJECTDefaults& generatorDefaults,
            PROJECTTables& hvgTables);
  // Notes on the general object whether the system burns natural gas.
  void Init_fuel(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, PROJECTDefaults& generatorDefaults,
                 PROJECTTables& hvgTables);
  // The bivalent heat-source lists of an actual system: the input's secondary sources checked,
  // district heating taken out, the primary source appended with the remaining load, and the
  // system's seasonal efficiencies weighted by load. Run by Init while bivalent_pending is set.
  void NormaliseBivalentLists(BOC& store);

  // ---- Calculation driver ----
  // Ventilation set-up of every zone served, the system's gradient and area, every zone's
  // monthly calculation, the services-guide values, then the end-use totals and the split by fuel.
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, PROJECTTables& hvgTables);
  // "GRAD": the stratification gradient of the system type.
  void fK_GRAD(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // "AREA": the floor area of the counted zones, with their multipliers.
  void fAREA(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // The solar-gain check of every zone served, with a progress mark per zone.
  void fSolarGainCheck(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, PROJECTTables& hvgTables);
  // Empties the zone list.
  void Reset() { zones.clear(); }

  // ---- End-use totals ----
  void fQ_PRIM_HEAT(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fQ_PRIM_COOL(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fQ_AUX(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fQ_PRIM_EQUP(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fQ_PRIM_LI(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Energy by fuel and CO2 ----
  void fFUEL_TYPE(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Services compliance-guide values ----
  void fCOMP_GUIDE_NO(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, PROJECTTables& hvgTables);

  // ---- Comparison buildings (defined in comparison/) ----
  // The system's HVAC-SYSTEM object of the comparison building, appended to `comparison`, from
  // the actual system's object at `position` under the notional case of its general object.
  void Notional(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison, int position);
  // Writes "BH-HEAT-SOURCE-NOT", "BH-FUEL-TYPE-NOT" and "BH-LOAD-NOT" on the actual system: its
  // bivalent lists with the heat of combined heat and power added as one more boiler.
  void fADJUST_BH_NOT(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, int position);
  // The notional fuel of a heat source under the Jersey rules and under the current rules.
  static std::string FuelNot2013(int heatSource, int fuel, const std::string& fuelText, int notionalCase);
  static std::string FuelNot2021(int heatSource, int fuel, const std::string& fuelText, int notionalCase,
                                 bool modular);
  // The load share of one heat source over its notional seasonal efficiency (0 for an efficiency
  // that is not above 0), under the Jersey and the current rules; the notional case is read
  // from the system's general object in `store`.
  double fHSSeff(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, const std::string& heatSource,
                 const std::string& fuel, double load);
  double fHSSeff2021(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, const std::string& heatSource,
                     const std::string& fuel, double load, bool modular);

  // ---- Recommendations of certificate runs (defined in scenarios/) ----
  // The system's heating and cooling ratings and its recommendation lists on its own object,
  // rated against the building's figures and the comparison building's benchmarks.
  void Recommendation(const PROJECTDefaults& defaults, const PROJECTTables& tables, BOC& store,
                      const DATA_REC& benchmarks);
  // Records one rated measure under its code keyword on the system's object (the first rating
  // recorded for a code stands).
  void Write_Rec_Keyword(const PROJECTDefaults& defaults, const PROJECTTables& tables, BOC& store,
                         std::string code, int energyImpact, int co2Impact, double payback, int saving);
};

// True when the zone takes part in its system's "AREA" and end-use totals: every zone but the
// shell-assumed zones of a shell-and-core compliance run without certificate or green deal.
bool IsCountedZone(const BOC& store, int compliancePosition, int zonePosition);

// True in a building that carries services compliance-guide values: the actual building (the
// potentially-managed one included) of a compliance run for England, Wales, Scotland or Jersey.
bool CarriesGuideValues(const BOC& store, int generalPosition, int compliancePosition);
