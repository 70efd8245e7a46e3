// Model record of a hot-water generator with its solar water-heating systems. The generator
// gathers the hot-water demand of the zones that name it, adjusts it for its showers and their
// waste-water heat recovery, takes off the solar and combined-heat-and-power shares, adds the
// storage and secondary-circulation losses and gives its delivered energy by fuel with CO2.
// Every step reads what the steps before it wrote on the generator's object in the store.
#pragma once

#include "model/record_list.h"

#include "model/energy_by_fuel.h"
#include "model/ses.h"
#include "model/varnobject.h"

class BOC;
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
};
