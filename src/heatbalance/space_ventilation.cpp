// Zone ventilation set-up and monthly outdoor-air flows: a zone ventilated by its HVAC system
// takes the system's heat recovery, and the zone's outdoor air is split into its mechanical and
// its natural part for the heating and the cooling balance. The system runs these on every zone
// it serves before it calculates any of them.
#include "core/auxiliar.h"
#include "core/boc.h"
#include "model/space.h"
#include "heatbalance/space_balance.h"

void SPACE::fVENT_ZONE_HVAC(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  // The first step of the zone's calculation: a zone calculated again without a new set-up
  // starts from the heating set points before the stratification rise of the last calculation.
  RestoreHeatSetPoints(store);
  if (store.Vcodid(position, "VENT-ZONE-HVAC") != 2) return;
  // Comparison buildings keep the heat recovery that their generated input gives.
  if (store.Value(generalPosition, "ACT-NOT").CodeText() != "ACT") return;
  store.ModKey(position, "HEAT-REC-SYSTEM", store.Vcod(parentPosition, "HEAT-REC-SYSTEM"));
  store.ModKeyNumber(position, "HEAT-REC-SEFF", store.Vnum(parentPosition, "HEAT-REC-SEFF"));
  store.ModKey(position, "HEAT-REC-VAR-EFF", store.Vcod(parentPosition, "HEAT-REC-VAR-EFF"));
}

void SPACE::fU_V_M(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  Monthly flow = heat_balance::ReadStepMonthly(store, position, "OA-FLOW-PERS");
  // Accumulated activity values hold the flow times the occupied hours of the month.
  if (store.Value(position, "ACT-DBS-ACU").CodeText() == "YES") {
    const Monthly hours = ReadMonthly(store, position, "OCC-T-HOURS");
    for (size_t m = 0; m < 12; ++m) flow[m] = Quotient(flow[m], hours[m]);
  }
  const Monthly none{};
  const bool mechanical = store.Value(position, "Q-V-TYPE").CodeText() == "Mechanical";
  const Monthly& supplied = mechanical ? flow : none;
  const Monthly& natural = mechanical ? none : flow;
  heat_balance::WriteList(store, position, "U-V-M-HEAT", supplied);
  heat_balance::WriteList(store, position, "U-V-M-COOL", supplied);
  heat_balance::WriteList(store, position, "U-V-N-HEAT", natural);
  heat_balance::WriteList(store, position, "U-V-N-COOL", natural);
}
