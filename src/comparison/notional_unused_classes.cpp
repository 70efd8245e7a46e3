// The transforms of the classes that no comparison building carries: fans, cooling generators
// and solar water-heating systems. No generator calls them.
#include "comparison/comparison_object.h"
#include "core/boc.h"
#include "model/cold_generator.h"
#include "model/fan.h"
#include "model/ses.h"

void FAN::Notional(PROJECTDefaults&, PROJECTTables&, BOC& store, BOC& comparison, int at) {
  ComparisonObject o(comparison, store.Object(at).name, "FAN");
  o.Number("P-SHAFT", store.Vnum(at, "P-SHAFT"));
  o.Number("MULTIPLIER", store.Vnum(at, "MULTIPLIER"));
  o.AppendTo(comparison);
}

void COLD_GENERATOR::Notional(PROJECTDefaults&, PROJECTTables&, BOC& store, BOC& comparison, int at) {
  ComparisonObject o(comparison, store.Object(at).name, "COLD_GENERATOR");
  o.Number("GEN-CAP", store.Vnum(at, "GEN-CAP"));
  o.Number("MULTIPLIER", store.Vnum(at, "MULTIPLIER"));
  o.AppendTo(comparison);
}

void SES::Notional(PROJECTDefaults&, PROJECTTables&, BOC& store, BOC& comparison, int at) {
  ComparisonObject o(comparison, store.Object(at).name, "SES");
  o.Number("AREA", 0);
  o.AppendTo(comparison);
}
