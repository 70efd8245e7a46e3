// The improvement recommendations of a certificate run: the actual building against the current
// notional building (or, asked with false, the older-method notional building).
#include "core/runlog.h"
#include "engine/tolv.h"

void TOLV::fRecommendations(bool currentComparison) {
  SendLog("\nChecking Recommendations for Actual building... ");
  WriteLog();
  const PROJECT& comparison = slots[currentComparison ? kNotionalSlot : kOlderNotionalSlot];
  slots[kActualSlot].Recommendation(defaults, tables, comparison);
  SendLog("OK\n");
  WriteLog();
}
