// The calculation of one HVAC system: its zones' ventilation set-up, the system's gradient and
// served area, every zone's monthly calculation, the services-guide values of the actual
// building, then the end-use totals and the split by fuel. Each step finishes for every zone of
// the system before the next starts.
#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "core/runlog.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "zones/calc_trace.h"
#include "model/hvac.h"

bool CarriesGuideValues(const BOC& store, int generalPosition, int compliancePosition) {
  if (store.Vcod(generalPosition, "ACT-NOT") != "ACT") return false;
  // "BR-TYPE" codes of England, Wales, Scotland and Jersey, tested in this order.
  const int br = store.Vcodid(compliancePosition, "BR-TYPE");
  return br == 2 || br == 7 || br == 3 || br == 6;
}

bool IsCountedZone(const BOC& store, int compliancePosition, int zonePosition) {
  // Tested in this order, stopping at the first that fails.
  return !(store.Vcodid(compliancePosition, "SHELL-AND-CORE") == 1 && store.Vcodid(compliancePosition, "EPC-TYPE") == 1 &&
           store.Vcodid(compliancePosition, "GD-TYPE") == 1 && store.Vcodid(compliancePosition, "BR-STAGE") == 2 &&
           store.Vcodid(zonePosition, "SHELL-ASSUMED") == 1);
}

void HVAC::Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, PROJECTTables& hvgTables) {
  using Step = void (HVAC::*)(PROJECTDefaults&, PROJECTTables&, BOC&);
  auto run = [&](const char* name, Step step) {
    calc_trace::Step(name, position);
    (this->*step)(defaults, tables, store);
  };

  // The zones' heat balance reads the heat recovery and outdoor air of every zone, and the
  // system's gradient.
  for (ZONE& zone : zones) {
    calc_trace::Step("SPACE::fVENT_ZONE_HVAC", zone.position);
    zone.fVENT_ZONE_HVAC(defaults, tables, store);
    calc_trace::Step("SPACE::fU_V_M", zone.position);
    zone.fU_V_M(defaults, tables, store);
  }
  run("HVAC::fK_GRAD", &HVAC::fK_GRAD);
  run("HVAC::fAREA", &HVAC::fAREA);
  for (ZONE& zone : zones) {
    calc_trace::Step("ZONE::Calc", zone.position);
    zone.Calc(defaults, tables, store, hvgTables);
    SendLog(".");
  }
  if (CarriesGuideValues(store, generalPosition, compliancePosition)) {
    calc_trace::Step("HVAC::fCOMP_GUIDE_NO", position);
    fCOMP_GUIDE_NO(defaults, tables, store, hvgTables);
  }
  // The totals read what the zone calculations wrote; the fuel split reads the totals.
  run("HVAC::fQ_PRIM_HEAT", &HVAC::fQ_PRIM_HEAT);
  run("HVAC::fQ_PRIM_COOL", &HVAC::fQ_PRIM_COOL);
  run("HVAC::fQ_AUX", &HVAC::fQ_AUX);
  run("HVAC::fQ_PRIM_EQUP", &HVAC::fQ_PRIM_EQUP);
  run("HVAC::fQ_PRIM_LI", &HVAC::fQ_PRIM_LI);
  run("HVAC::fFUEL_TYPE", &HVAC::fFUEL_TYPE);
}

void HVAC::fK_GRAD(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  store.ModKeyNumber(position, "GRAD", tables.Value("tGRAD", 1, store.Vcodid(position, "TYPE")));
}

void HVAC::fAREA(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  double area = 0.0;
  for (const ZONE& zone : zones) {
    if (IsCountedZone(store, compliancePosition, zone.position)) {
      area += store.Vnum(zone.position, "AREA") * store.Vnum(zone.position, "MULTIPLIER");
    }
  }
  store.ModKeyNumber(position, "AREA", area);
}

void HVAC::fSolarGainCheck(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, PROJECTTables&) {
  for (ZONE& zone : zones) {
    zone.fSolarGainCheck(defaults, tables, store);
    SendLog(".");
  }
}
