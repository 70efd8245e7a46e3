// Model record of a hot-water generator with its solar water-heating systems. The generator
// gathers the hot-water demand of the zones that name it, adjusts it for its showers and their
// waste-water heat recovery, takes off the solar and combined-heat-and-power shares, adds the
// storage and secondary-circulation losses and gives its delivered energy by fuel with CO2.
// Every step reads what the steps before it wrote on the generator's object in the store.
#pragma once

#include <string>

#include "model/record_list.h"

#include "model/energy_by_fuel.h"
#include "model/ses.h"
#include "model/varnobject.h"

class BOC;
struct DATA_REC;
class PROJECTDefaults;
class PROJECTTables;

struct DHW_GENERATOR : VARNObject, EnergyByFuelBlock {
  // The solar water-heating systems read after the generator and before the next one.
  RecordList<SES> solarSystems;
  // The bivalent heat-source lists and the shower lists are normalised once per record.
  bool bivalent_pending = true;
  // Whether the input gave the store's monthly loss, read at the first calculation: the step
  // writes the loss it derives, which a later calculation must not take for the user's.
  bool storeLossInputRead = false;
  bool storeLossGiven = false;

  // ---- Set-up (dhw_setup.cpp) ----
  // Checks and normalises the bivalent lists and the shower types of an actual building's
  // generator, once per record.
  void Init(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // Notes on the general object whether the generator burns natural gas.
  void Init_fuel(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, PROJECTDefaults& generatorDefaults,
                 PROJECTTables& hvgTables);

  // ---- Calculation driver (dhw_calc.cpp): the chain below in its fixed order ----
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, PROJECTTables& hvgTables);

  // Services compliance-guide value "HVACGUIDE-DHW" (dhw_guide.cpp).
  void fCOMP_GUIDE_NO(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, PROJECTTables& hvgTables);

  // ---- Demand of the zones served and the shower adjustment (dhw_demand.cpp) ----
  // Demand, distribution loss, floor areas and circulation hours of the zones that name the
  // generator, and the building's fitted-out floor-area ratio.
  void fDEMAND_DIST_LOSSES(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // Rescales the shower-and-bath share of the demand and loss by the shower types served.
  void fDEMAND_DIST_LOSSES_ADJUST(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Waste-water heat recovery (dhw_wwhrs.cpp) ----
  void fDEMAND_ADJUST_WWHRS(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fWWHRS_PUMP(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Storage and secondary circulation (dhw_storage.cpp) ----
  void fSTOR_LOSS(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fSEC_CIRC(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fDIST_EFF(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fSEC_CIRC_PUMP(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Solar and CHP shares, efficiency and delivered energy (dhw_energy.cpp) ----
  void fTOTAL_VALUES(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fHEAT_GEN_EFF(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fDHW_ENERGY(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Energy by fuel and CO2 (dhw_fuel.cpp) ----
  void fFUEL_TYPE_CO2(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // Debug line of the record head.
  void TEST() const { VARNObject::TEST(); }
  // Empties the list of solar water-heating systems.
  void Reset() { solarSystems.clear(); }
  void DtoV() {}

  // ---- Comparison buildings (defined in comparison/) ----
  // The generator's DHW-GENERATOR object of a comparison building under the older rules (one
  // object of the same name) and under the current rules (one combined object or a high- and a
  // low-demand one), from the actual generator's object at `position`.
  void Notional(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison, int position);
  void Notional2021(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison, int position);
  // The current rules' decision between one generator for all the zones and a high- and a
  // low-demand pair, with the notional lists it rests on, recorded on the actual generator as
  // "COMBINED-HIGH-LOW"; true for one generator. The generator runs it for every generator
  // before the zones are made, so that each zone names a generator that the file holds.
  bool fCOMBINED_HIGH_LOW(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, int position);
  // One generator of the current rules for a share of the zones: the name suffix, whether they
  // are the high-demand zones, and the floor area they cover.
  void fNotional_CHOICE(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison, int position,
                        const std::string& suffix, bool highDemand, double area);
  // Writes the four notional bivalent lists ("-NOT") on the actual generator.
  void fADJUST_BH_NOT(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, int position);
  // The notional fuel code, under the older and the current rules, and the storage need under
  // the current rules, of a heat source, fuel and generator type (codes).
  static int FuelNot2013(int heatSource, int fuel, int genType, int notionalCase);
  static int FuelNot2021(int heatSource, int fuel, int genType, int notionalCase, bool highDemand);
  static bool fSTORE_NOT2021(int heatSource, int fuel, int genType, int notionalCase, bool highDemand);
  // The load share of one entry over its notional seasonal efficiency (0 for an efficiency that
  // is not above 0); the notional case is read from the object at `generalPosition`.
  double fHEAT_GEN_EFF_BH(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, const std::string& heatSource,
                          const std::string& fuel, const std::string& genType, double load, int generalPosition);
  double fHEAT_GEN_EFF_BH2021(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store,
                              const std::string& heatSource, const std::string& fuel, const std::string& genType,
                              double load, int generalPosition, bool highDemand);

  // ---- Recommendations of certificate runs (defined in scenarios/) ----
  // The generator's rating and its hot-water recommendation lists on its own object.
  void Recommendation(const PROJECTDefaults& defaults, const PROJECTTables& tables, BOC& store,
                      const DATA_REC& benchmarks);
  void Write_Rec_Keyword(const PROJECTDefaults& defaults, const PROJECTTables& tables, BOC& store,
                         std::string code, int energyImpact, int co2Impact, double payback, int saving);
};
