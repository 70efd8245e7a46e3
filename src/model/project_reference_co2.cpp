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
#include "model/project.h"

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

void PROJECT::fREF_CO2(PROJECTDefaults&, PROJECTTables& tables, PROJECT& reference) {
  BOC& store = inputStore;
  const BOC& other = reference.inputStore;
  const int compliance = compliances.front().position;
  const double co2 = other.Vnum(reference.generalPos, "KG-CO2");
  store.ModKeyNumber(compliance, "KG-CO2-REF", co2);
  store.ModKeyNumber(compliance, "KG-CO2-REF-IFRB", ReducedCo2(tables, store, generalPos, co2));
  if (totals::IsJersey(store, compliance)) {
    store.ModKeyNumber(compliance, "KWH-JER-REF", other.Vnum(reference.generalPos, "KWH-JER"));
    store.ModKeyNumber(compliance, "KWH-PRIM-JER-REF", other.Vnum(reference.generalPos, "KWH-PRIM-JER"));
  }
}

void PROJECT::fCALC_ASSET_RATING(PROJECTDefaults& defaults, PROJECTTables&) {
  BOC& store = inputStore;
  const int compliance = compliances.front().position;
  const double area = store.Vnum(generalPos, "AREA");
  const double reducedReference = store.Vnum(compliance, "KG-CO2-REF-IFRB");
  // The rating is a ratio of emissions per m2: without a floor area or a reference to compare
  // with there is no rating, and none is made up.
  if (area == 0.0) {
    StopRun("\n\nERROR: The asset rating cannot be calculated: \"AREA\" of GENERAL \"" + store.Object(generalPos).name +
            "\" in " + store.InputPath() + " is 0 m2.\n");
  }
  if (reducedReference == 0.0) {
    StopRun("\n\nERROR: The asset rating cannot be calculated: \"KG-CO2-REF-IFRB\" of COMPLIANCE \"" +
            store.Object(compliance).name + "\" in " + store.InputPath() + " is 0 kg.\n");
  }
  const double actualPerArea = store.Vnum(generalPos, "KG-CO2") / area;
  const double referencePerArea = reducedReference / area;
  const double rating = std::round(defaults.Value("dLAMBDA_REF") * (actualPerArea / referencePerArea));
  store.ModKey(compliance, "S-ENG-EPC-RATING", totals::WholeNumberText(rating));
}

void PROJECT::fTYP_CO2(PROJECTDefaults&, PROJECTTables& tables, PROJECT& comparison) {
  const double co2 = comparison.inputStore.Vnum(comparison.generalPos, "KG-CO2");
  inputStore.ModKeyNumber(compliances.front().position, "KG-CO2-TYP", ReducedCo2(tables, inputStore, generalPos, co2));
}
