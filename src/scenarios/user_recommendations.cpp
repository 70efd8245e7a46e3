// A user's own recommendation, turned into a recommendation list on the object it concerns
// before any recommendation is calculated: an "OUT" list is never changed by the calculation, an
// "IN" list keeps the ratings that the user gave and takes calculated ones only where the user
// left them to the calculation (stored as -1).
#include <string>

#include "core/boc.h"
#include "core/runstop.h"
#include "library/PROJECTLibraryTab.h"
#include "model/building_totals_rules.h"
#include "model/monthly_values.h"
#include "model/object_references.h"
#include "model/rec_user.h"
#include "scenarios/recommendation_rules.h"

namespace {

// Code numbers of the user's rating keywords above this one leave the rating to the calculation.
constexpr int kLastGivenClass = 3;
constexpr double kLeftToCalculation = -1;

double GivenClass(const BOC& store, int position, const char* keyword) {
  const int code = store.Vcodid(position, keyword);
  return code > kLastGivenClass ? kLeftToCalculation : code;
}

std::string Whole(double value) { return totals::WholeNumberText(value); }

}  // namespace

void REC_USER::CheckQUN(const PROJECTDefaults&, const PROJECTTables& tables, BOC& store, int recProjectPos) {
  const std::string code = store.Vcod(position, "CODE");
  if (code == "USER") return;
  int target = recProjectPos;
  if (store.Vcod(position, "REF-OBJECT-TYPE") != "WHOLE-BUILDING") {
    // The input reader refuses a reference to a missing object or to one of another class; a
    // recommendation that is not for the whole building and names no object has no target.
    target = ReferencedObject(store, position, "REF-OBJECT", store.Vcod(position, "REF-OBJECT-TYPE"));
    if (target == kNoObject) {
      StopRun("ERROR: User recommendation \"" + store.Object(position).name + "\" is for a " +
              store.Vcod(position, "REF-OBJECT-TYPE") + " but REF-OBJECT names none\n");
    }
  }

  std::string list;
  if (store.Vcod(position, "USER-IN-OUT") == "OUT") {
    list = "{ 1, -1, -1, -1, -1, " + Whole(position) + " }";
  } else {
    double payback = store.Vnum(position, "PAY-BACK-NUM");
    if (payback != kNotGiven) {
      store.ModKey(position, "PAY-BACK-SC", "USER");
    } else {
      const int paybackClass = store.Vcodid(position, "PAY-BACK");
      if (paybackClass > kLastGivenClass) {
        payback = kLeftToCalculation;
      } else {
        payback = tables.Value("tPayBacks", 1, paybackClass);
        store.ModKeyNumber(position, "PAY-BACK-NUM", payback);
        store.ModKey(position, "PAY-BACK-SC", "USER");
        // The list carries the figure as the store now holds it.
        payback = store.Vnum(position, "PAY-BACK-NUM");
      }
    }
    list = "{ 3, " + Whole(GivenClass(store, position, "ENERGY-IMPACT")) + ", " +
           Whole(GivenClass(store, position, "CO2-IMPACT")) + ", " + NumberText(payback) + ", " +
           Whole(GivenClass(store, position, "CO2-SAVE-POUND")) + ", " + Whole(position) + " }";
  }
  store.ModKey(target, code, list);
}
