// The re-run of the actual building: set up again from its current keyword values (the run-type
// changes of the branch among them) and calculated again, without loading it a second time; at a
// later Section 63 stage with the prescriptive measures applied first.
#include <string_view>

#include "core/runlog.h"
#include "core/runstop.h"
#include "engine/tolv.h"
#include "model/codes.h"

namespace {

constexpr int kAllPrescriptiveMeasures = 2;       // "S63-STAGE"
constexpr int kSelectedPrescriptiveMeasures = 3;  // "S63-STAGE"
constexpr double kTargetNotYetGiven = -7777;

}  // namespace

void TOLV::fActual_Re_Run() {
  SendLog("\n* ACTUAL BUILDING RE-RUN\n");
  WriteLog();
  PROJECT& actual = slots[kActualSlot];
  actual.SetUpAgain(defaults, tables, activityTables, hvgTables);
  const BOC& store = actual.inputStore;
  const int stage = store.Vcodid(actual.compliancePos, "S63-STAGE");
  if (store.Vcodid(actual.compliancePos, "S63-TYPE") == codes::kS63ActionPlan &&
      (stage == kAllPrescriptiveMeasures || stage == kSelectedPrescriptiveMeasures)) {
    if (store.Vnum(actual.compliancePos, "S63-KG-CO2-TARGET-2002") == kTargetNotYetGiven) {
      StopRun("\n\nERROR: Result of compliance check with Scottish Building Regulations 2002 is required.\n");
    }
    actual.fAPPLY_PRESCRIPTIVE(defaults, tables);
  }
  actual.Calc(defaults, tables, hvgTables);
}
