// The potentially-managed building of a green-deal run: the user's input loaded again into
// slot 7 as the case "PMB", with the potential management applied, calculated and reported; the
// actual building's summary file is measured against it.
#include <string_view>

#include "core/runlog.h"
#include "engine/tolv.h"

namespace {

void LogManagedStep(std::string_view text) {
  SendLog(text);
  WriteLog();
}

}  // namespace

void TOLV::fPotentially_Managed() {
  PROJECT& actual = slots[kActualSlot];
  PROJECT& managed = slots[kManagedSlot];
  LogManagedStep("Creating Potentially-Managed building...");
  managed.Reset();
  managed.Init(definitionPath, inputPath, defaults, tables, activityTables, hvgTables, "NORMAL", "PMB");
  managed.fSET_POTENTIAL_SCORES(defaults, tables);
  managed.fCALC_DEGRADATION(defaults, tables);
  managed.fAPPLY_DEGRADATION(defaults, tables);
  managed.Potentially_Managed(defaults, tables, hvgTables);
  WriteLog();
  LogManagedStep(" OK\n");
  LogManagedStep("\n* POTENTIALLY-MANAGED BUILDING\n");
  managed.Calc(defaults, tables, hvgTables);
  LogManagedStep("Writing report *.sim file... ");
  managed.Results1(pmbName, defaults, tables);
  actual.Results(inputPath, defaults, tables, managed);
  managed.Results(pmbName, defaults, tables, managed);
  LogManagedStep("OK\n");
}
