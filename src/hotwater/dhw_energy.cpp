// From heat demand to delivered energy: the solar water heating and the combined heat and power
// generator take their shares of the demand, the generator's seasonal efficiency is set from
// the user's values, and the energy delivered to the generator follows from the demand raised
// by the distribution efficiency.
#include <algorithm>
#include <string>
#include <vector>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "hotwater/dhw_common.h"
#include "library/PROJECTLibraryDef.h"
#include "model/codes.h"
#include "model/dhw_generator.h"
#include "model/monthly_values.h"
#include "model/object_references.h"

void DHW_GENERATOR::fTOTAL_VALUES(PROJECTDefaults& defaults, PROJECTTables&, BOC& store) {
  Monthly demand = ReadMonthly(store, position, "Q-DEM-TOT");
  Monthly solar{};
  for (const SES& system : solarSystems) {
    const Monthly heat = ReadMonthly(store, system.position, "Q-SES-HW-M");
    const double multiplier = store.Vnum(system.position, "MULTIPLIER");
    for (size_t m = 0; m < solar.size(); ++m) solar[m] += heat[m] * multiplier;
  }
  for (size_t m = 0; m < solar.size(); ++m) {
    solar[m] = std::min(solar[m], demand[m]);
    demand[m] -= solar[m];
  }

  // The CHP generator covers its share of what the solar heat leaves, and its fuel for that
  // heat is booked on it. A generator that asks for CHP heat in a building without a CHP
  // generator is an input error, which its set-up already stopped at.
  Monthly chp{};
  const int chpAt = store.Vcodid(position, "ACTIVATED") == codes::kYes
                        ? ChpSupplierOf(store, generalPosition, position)
                        : kNoObject;
  if (chpAt != kNoObject) {
    const double share = store.Vnum(chpAt, "BUILD-CHP-DHEAT");
    double efficiency = store.Vnum(chpAt, "HEAT-SEER");
    if (store.Vnum(chpAt, "BUILD-CHP-SHEAT") > 0 || store.Vnum(chpAt, "BUILD-CHP-SCOOL") > 0) {
      efficiency *= defaults.Value("DHW_HVAC_SYS_RED");
    }
    if (efficiency != 0) {
      Monthly fuel = ReadMonthly(store, chpAt, "KWH-DHW-M");
      double year = 0.0;
      for (size_t m = 0; m < fuel.size(); ++m) {
        chp[m] = share * demand[m];
        fuel[m] += share * demand[m] / efficiency / dhw::kMJPerKWh;
        demand[m] *= 1 - share;
        year += fuel[m];
      }
      WriteMonthly(store, chpAt, "KWH-DHW-M", fuel);
      store.ModKeyNumber(chpAt, "KWH-DHW", year);
    }
  }

  WriteMonthly(store, position, "Q-DEM", demand);
  WriteMonthly(store, position, "Q-CHP-DHW", chp);
  WriteMonthly(store, position, "Q-SES-DHW", solar);
}

void DHW_GENERATOR::fHEAT_GEN_EFF(PROJECTDefaults& defaults, PROJECTTables&, BOC& store) {
  const bool fromHeating = store.Vcodid(position, "HEAT-GEN-TYPE") == codes::kCentralHeatingBoiler;
  // Water heated by the space-heating system is made less efficiently than space heat.
  const double reduction = fromHeating ? defaults.Value("DHW_HVAC_SYS_RED") : 1.0;
  const double efficiency = store.Vnum(position, fromHeating ? "HVAC-SYSTEM-EFF" : "DHW-GEN-SEFF") * reduction;
  const char* const sourceList = fromHeating ? "BH-HVAC-SYSTEM-EFF" : "BH-DHW-GEN-SEFF";
  const size_t sources = store.Vlnum(position, "BH-LOAD").size();
  std::vector<double> perSource(sources);
  for (size_t i = 0; i < sources; ++i) {
    perSource[i] = store.V1lnum(position, sourceList, static_cast<int>(i)) * reduction;
  }
  store.ModKeyNumber(position, "HEAT-GEN-EFF", efficiency);
  store.ModKeyNumbers(position, "BH-HEAT-GEN-EFF", perSource.data(), perSource.size());
}

void DHW_GENERATOR::fDHW_ENERGY(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  const Monthly distributionEff = ReadMonthly(store, position, "DIST-EFF");
  const double efficiency = store.Vnum(position, "HEAT-GEN-EFF");
  const Monthly demand = ReadMonthly(store, position, "Q-DEM-TOT");
  const Monthly solar = ReadMonthly(store, position, "Q-SES-DHW");
  const Monthly chp = ReadMonthly(store, position, "Q-CHP-DHW");
  Monthly energy{};
  if (store.Vcodid(position, "ACTIVATED") == codes::kYes && efficiency != 0 && efficiency != dhw::kNotAvailable) {
    for (size_t m = 0; m < energy.size(); ++m) {
      const double de = distributionEff[m];
      // The solar and CHP heat come off after the losses have raised the demand.
      if (de != 0 && de != dhw::kNotAvailable) energy[m] = (demand[m] / de - (solar[m] + chp[m])) / efficiency;
    }
  }
  double year = 0.0;
  Monthly kwh{};
  for (size_t m = 0; m < energy.size(); ++m) {
    year += energy[m];
    kwh[m] = energy[m] / dhw::kMJPerKWh;
  }
  WriteMonthly(store, position, "Q-PRIM-M", energy);
  store.ModKeyNumber(position, "Q-PRIM", year);
  WriteMonthly(store, position, "KWH-DHW-M", kwh);
  store.ModKeyNumber(position, "KWH-DHW", year / dhw::kMJPerKWh);
}
