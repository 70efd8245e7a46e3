// Zone CO2 shares for the improvement factor and the renewable benchmark: the zone's annual CO2
// weighted by the shares of its service strategy under its notional case.
#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/zone.h"

void ZONE::fIFRBCO2(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  const int strategy = static_cast<int>(store.Vnum(position, "SERVICE-STRATEGY"));
  const int notionalCase = store.Vint(position, "NOT-CASE");
  const double improvement = tables.Value("tIF", strategy, notionalCase);
  const double benchmark = tables.Value("tRB", strategy, notionalCase);
  const double co2 = store.Vnum(position, "KG-CO2");
  store.ModKeyNumber(position, "IFCO2", improvement * co2);
  store.ModKeyNumber(position, "RBCO2", benchmark * co2);
}
