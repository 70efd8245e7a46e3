// Cooling generator: no calculation of its own in a run, and the sizing operations that no step
// calls.
#include "model/cold_generator.h"

#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"

void COLD_GENERATOR::Calc(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void COLD_GENERATOR::Recommendation(PROJECTDefaults&, PROJECTTables&, BOC&) {}

// Sums area times multiplier over the ZONE objects whose COLD-GENERATOR list names this object's
// position: a zone of area 50 with multiplier 3 adds 150. fGEN_CAP_NORM divides by the stored
// result, so this has to run before it.
void COLD_GENERATOR::fAREA(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  double cooled = 0.0;
  for (int i = 0, n = store.ObjectCount(); i < n; ++i) {
    const BObject& object = store.Object(i);
    if (object.ClassName() != "ZONE" || !object.Holds("COLD-GENERATOR")) continue;
    for (int named : store.Vlrefid(i, "COLD-GENERATOR")) {
      if (named == position) cooled += store.Vnum(i, "AREA") * store.Vnum(i, "MULTIPLIER");
    }
  }
  store.ModKeyNumber(position, "AREA-COOLED", cooled);
}

// Reads the column of T029 that matches the type. Types 1, 4 and 5 scale it by one library
// default, type 2 by the T001 row of its DH-TYPE, and type 3 takes it as it stands.
void COLD_GENERATOR::fGEN_EFF(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const int type = store.Vcodid(position, "TYPE");
  double efficiency = 0.0;
  switch (type) {
    case 1:
    case 4:
    case 5: efficiency = tables.Value("T029", 1, type) * defaults.Value("D018"); break;
    case 2: efficiency = tables.Value("T029", 1, 2) * tables.Value("T001", store.Vcodid(position, "DH-TYPE"), 1); break;
    case 3: efficiency = tables.Value("T029", 1, 3); break;
    default: return;  // no rule for the type: "GEN-EFF" keeps its value
  }
  store.ModKeyNumber(position, "GEN-EFF", efficiency);
}

void COLD_GENERATOR::fGEN_CAP_NORM(PROJECTDefaults& defaults, PROJECTTables&, BOC& store) {
  const double cooled = store.Vnum(position, "AREA-COOLED");
  // With no cooled area there is nothing to divide by, and both GEN-COP and GEN-CAP-NORM keep
  // their values.
  if (cooled == 0) return;
  const int type = store.Vcodid(position, "TYPE");
  // A single blank is the text that counts as not given. The default that replaces it is written
  // back to GEN-COP for every type, even where the capacity below does not use it.
  const bool given = store.Vtext(position, "GEN-COP") != " ";
  const double cop = given ? store.Vnum(position, "GEN-COP") : defaults.Value(type == 5 ? KeyName("D045") : KeyName("D043"));
  store.ModKeyNumber(position, "GEN-COP", cop);
  const double capacity = store.Vnum(position, "GEN-CAP");
  // Capacity 10 with a GEN-COP of 3 over a cooled area of 150 gives 0.2 here, while types 2 to 4
  // leave the GEN-COP out and give about 0.067.
  if (type == 1 || type == 5) {
    store.ModKeyNumber(position, "GEN-CAP-NORM", capacity * cop / cooled);
  } else if (type >= 2 && type <= 4) {
    store.ModKeyNumber(position, "GEN-CAP-NORM", capacity / cooled);
  }  // no rule for any other type: "GEN-CAP-NORM" keeps its value
}
