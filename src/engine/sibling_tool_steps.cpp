// The steps that write the input files of the sibling tools: certificates, the green-deal
// report, the Section 63 action plan and the compliance documents. Each runs after every
// building it describes has been calculated and its engineering report written, asks those
// buildings for their audit texts and hands them to the writer of the actual building.
#include <string>
#include <string_view>

#include "core/runlog.h"
#include "engine/tolv.h"
#include "totals/comparison_check.h"

namespace {

// Each message of the steps is in the log file as soon as it is on the console.
void LogSiblingStep(std::string_view text) {
  SendLog(text);
  WriteLog();
}

}  // namespace

void TOLV::ReleaseLibrariesAndSlots(PROJECT& first, PROJECT& second) {
  defaults.Clear();
  tables.Clear();
  hvgTables.Clear();
  first.Reset();
  second.Reset();
}

// Not built yet: no sibling-tool input file or digest file is written.
void TOLV::fCertan(int, char**) {}
void TOLV::fCertan_JER(int, char**) {}
void TOLV::fHubrin(int, char**) {}
void TOLV::fPelmot(int, char**) {}

void TOLV::fOSMIT(int, char**) {
  LogSiblingStep("\nCreating inputs for UK compliance check... ");
  PROJECT& actual = slots[kActualSlot];
  PROJECT& notional = slots[kNotionalSlot];
  COMPLIANCE& compliance = actual.compliances.front();
  // The envelope statistics, the solar-gain flag and the district-heating guide value are
  // needed by the compliance document alone, and computed only here.
  compliance.Calc(defaults, tables, hvgTables, actual.inputStore, inputPath);
  const std::string actualAudit = actual.fTOOLAUDIT(defaults, tables, actual.inputStore, "ACTUAL");
  const std::string notionalAudit = notional.fTOOLAUDIT(defaults, tables, notional.inputStore, "NOTIONAL");
  const auto& second = actual.modularCheck;  // no step of a run fills them: all 0
  compliance.fWriteInputFile(defaults, tables, actual.inputStore, osmitName, actualAudit, notionalAudit,
                             second[totals::KG_CO2_NOT_OPT2], second[totals::KG_CO2_TARGET_OPT2],
                             second[totals::KWH_PRIM_NOT_OPT2], second[totals::KWH_PRIM_TARGET_OPT2],
                             second[totals::KWH_DEL_NOT_OPT2], second[totals::KWH_DEL_TARGET_OPT2]);
  if (releaseAfterComplianceFile) ReleaseLibrariesAndSlots(actual, notional);
  LogSiblingStep("OK\n\n\n");
}

void TOLV::fFENTA(int, char**) {
  LogSiblingStep("\nCreating inputs for Jersey Bye-Laws check... ");
  PROJECT& actual = slots[kActualSlot];
  PROJECT& reference = slots[kNotionalSlot];  // the Jersey 2016 reference building
  COMPLIANCE& compliance = actual.compliances.front();
  compliance.Calc(defaults, tables, hvgTables, actual.inputStore, inputPath);
  const std::string actualAudit = actual.fTOOLAUDIT(defaults, tables, actual.inputStore, "ACTUAL");
  const std::string referenceAudit = reference.fTOOLAUDIT(defaults, tables, reference.inputStore, "REFERENCE");
  compliance.fWriteInputFile_J(defaults, tables, actual.inputStore, fentaName, actualAudit, referenceAudit);
  if (releaseAfterComplianceFile) ReleaseLibrariesAndSlots(actual, reference);
  LogSiblingStep("OK\n\n\n");
}
