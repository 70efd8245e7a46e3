// The reference figures of the actual building: the reference building's CO2, plain and reduced
// by the improvement factor and renewable benchmark of the actual building's case, Jersey's
// reference energy, and the asset rating of the English certificate.
#include <cmath>
#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "core/runstop.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/building_totals_rules.h"
#include "totals/comparison_check.h"

namespace {

// The comparison CO2 reduced by the improvement factor and the renewable benchmark of the
// building's own notional case.
double ReducedCo2(const PROJECTTables& tables, const BOC& store, int general, double co2) {
  const int notionalCase = store.Vint(general, "NOT-CASE");
  const double improvement = tables.Value("tIF", 1, notionalCase);
  const double benchmark = tables.Value("tRB", 1, notionalCase);
  return (1.0 - improvement) * co2 * (1.0 - benchmark);
}

}  // namespace

namespace totals {

void ReferenceFigures(const PROJECTTables& tables, BOC& store, int general, int compliance, const BuildingAt& reference) {
  const BOC& other = reference.store;
  const double co2 = other.Vnum(reference.general, "KG-CO2");
  store.ModKeyNumber(compliance, "KG-CO2-REF", co2);
  store.ModKeyNumber(compliance, "KG-CO2-REF-IFRB", ReducedCo2(tables, store, general, co2));
  if (IsJersey(store, compliance)) {
    store.ModKeyNumber(compliance, "KWH-JER-REF", other.Vnum(reference.general, "KWH-JER"));
    store.ModKeyNumber(compliance, "KWH-PRIM-JER-REF", other.Vnum(reference.general, "KWH-PRIM-JER"));
  }
}

void AssetRating(PROJECTDefaults& defaults, BOC& store, int general, int compliance) {
  const double area = store.Vnum(general, "AREA");
  const double reducedReference = store.Vnum(compliance, "KG-CO2-REF-IFRB");
  // The rating is a ratio of emissions per m2: without a floor area or a reference to compare
  // with there is no rating, and none is made up.
  if (area == 0.0) {
    StopRun("\n\nERROR: The asset rating cannot be calculated: \"AREA\" of GENERAL \"" + store.Object(general).name +
            "\" in " + store.InputPath() + " is 0 m2.\n");
  }
  if (reducedReference == 0.0) {
    StopRun("\n\nERROR: The asset rating cannot be calculated: \"KG-CO2-REF-IFRB\" of COMPLIANCE \"" +
            store.Object(compliance).name + "\" in " + store.InputPath() + " is 0 kg.\n");
  }
  const double actualPerArea = store.Vnum(general, "KG-CO2") / area;
  const double referencePerArea = reducedReference / area;
  const double rating = std::round(defaults.Value("dLAMBDA_REF") * (actualPerArea / referencePerArea));
  store.ModKey(compliance, "S-ENG-EPC-RATING", WholeNumberText(rating));
}

void TypicalCo2(const PROJECTTables& tables, BOC& store, int general, int compliance, const BuildingAt& comparison) {
  const double co2 = comparison.store.Vnum(comparison.general, "KG-CO2");
  store.ModKeyNumber(compliance, "KG-CO2-TYP", ReducedCo2(tables, store, general, co2));
}

}  // namespace totals
