// The steps that write the input files of the sibling tools: certificates, the green-deal
// report, the Section 63 action plan and the compliance documents. Each runs after every
// building it describes has been calculated and its engineering report written, asks those
// buildings for their audit texts and hands them to the writer of the actual building.
#include <unistd.h>

#include <string>
#include <string_view>

#include "core/runlog.h"
#include "core/runstop.h"
#include "core/textfile.h"
#include "engine/tolv.h"
#include "model/codes.h"
#include "totals/comparison_check.h"
#include "writers/sibling_file.h"

namespace {

// Each message of the steps is in the log file as soon as it is on the console.
void LogSiblingStep(std::string_view text) {
  SendLog(text);
  WriteLog();
}

// The marker lines after which an earlier stage's file holds what the later stage carries on.
constexpr std::string_view kCertificateAsIsMarker = "$ EPC data for building as is: ";
constexpr std::string_view kGreenDealBaselineMarker = "$ REPORT- Building Data: ";
constexpr std::string_view kPrescriptiveScenarioMarker = "$ REPORT- Building Data:";
constexpr std::string_view kCertificateBlockHeader = "\"TOLV\" = EPC";

// A run that cannot go on from its earlier stage leaves no signed file of this stage under the
// name it would have written: an earlier run's file there would pass for this run's result.
[[noreturn]] void StopWithoutEarlierStage(const std::string& signedPath, const std::string& message) {
  ::unlink(signedPath.c_str());
  ::unlink(writers::DigestFileName(signedPath).c_str());
  StopRun(message);
}

// The lines of an earlier stage's file from its first marker line on, each ended by a line feed
// (the marker itself kept or not). `line` may add text after a copied line. A file that does not
// open, or that holds no marker line (an empty or truncated file, a marker that differs by a
// blank), stops the run: `what` names the file's content in the message.
template <class AfterLine>
std::string EarlierStageLines(const std::string& path, std::string_view marker, bool keepMarker,
                              std::string_view what, const std::string& signedPath, AfterLine afterLine) {
  std::string kept;
  bool found = false;
  const bool read = ReadTextLines(path, [&](std::string_view line) {
    if (!found) {
      if (line != marker) return;
      found = true;
      if (!keepMarker) return;
    }
    kept.append(line);
    kept += '\n';
    afterLine(line, kept);
  });
  if (!read) {
    StopWithoutEarlierStage(signedPath, "\n\nERROR: File containing " + std::string(what) + ": " + path +
                                            " not found.\n");
  }
  if (!found) {
    StopWithoutEarlierStage(signedPath, "\n\nERROR: File containing " + std::string(what) + ": " + path +
                                            " has no line \"" + std::string(marker) + "\"\n");
  }
  return kept;
}

}  // namespace

void TOLV::ReleaseLibrariesAndSlots(PROJECT& first, PROJECT& second) {
  defaults.Clear();
  tables.Clear();
  hvgTables.Clear();
  first.Reset();
  second.Reset();
}

void TOLV::fCertan(int, char**) {
  LogSiblingStep("\nCreating inputs for EPC generator... ");
  PROJECT& actual = slots[kActualSlot];
  const BOC& store = actual.inputStore;
  const int epc = store.Vcodid(actual.compliancePos, "EPC-TYPE");
  if (epc == codes::kEpcScotland && store.Vcodid(actual.compliancePos, "S-EPC-CASE") == codes::kRecreatedCertificate) {
    // The certificate data of the building as it was, with the rating of the improved building
    // below every certificate block header.
    const std::string perLine = actual.fPotentialRatingLine(store);
    actual.earlierCertificateText =
        EarlierStageLines(epcPerName, kCertificateAsIsMarker, true, "EPC data for building as it is", epcName,
                          [&](std::string_view line, std::string& kept) {
                            if (line == kCertificateBlockHeader) kept += perLine;
                          });
    actual.fWriteCertanFile_WithPER(defaults, tables, actual.inputStore, epcName, actual.earlierCertificateText);
  } else {
    auditText = actual.fTOOLAUDIT(defaults, tables, actual.inputStore, "ACTUAL");
    PROJECT& notional = slots[kNotionalSlot];
    auditText += ComparisonAudit(notional, "NOTIONAL");
    if (store.Vcodid(actual.compliancePos, "EPC-TYPE") != codes::kEpcScotland) {
      PROJECT& reference = slots[kReferenceSlot];
      auditText += ComparisonAudit(reference, "REFERENCE");
    }
    actual.fWriteCertanFile(defaults, tables, actual.inputStore, epcName, auditText);
  }
  slots[kReferenceSlot].Reset();
  LogSiblingStep("OK\n\n\n");
}

void TOLV::fCertan_JER(int, char**) {
  LogSiblingStep("\nCreating inputs for Jersey EPC generator... ");
  PROJECT& actual = slots[kActualSlot];
  PROJECT& reference = slots[kNotionalSlot];  // the Jersey 2016 reference building
  PROJECT& notional = slots[kReferenceSlot];  // the Jersey notional building
  auditText = actual.fTOOLAUDIT(defaults, tables, actual.inputStore, "ACTUAL");
  auditText += ComparisonAudit(reference, "REFERENCE");
  auditText += ComparisonAudit(notional, "NOTIONAL");
  actual.fWriteCertanFile_J(defaults, tables, actual.inputStore, epcjName, auditText);
  notional.Reset();
  LogSiblingStep("OK\n\n\n");
}

void TOLV::fHubrin(int, char**) {
  LogSiblingStep("\nCreating inputs for GDR generator... ");
  PROJECT& actual = slots[kActualSlot];
  constexpr int kFirstGreenDealStage = 1;
  if (gdStage == kFirstGreenDealStage) {
    // The building as it is, then potentially managed, then the same building once more as the
    // improved asset with its management measures.
    PROJECT& managed = slots[kManagedSlot];
    auditText = actual.fTOOLAUDIT_GD(defaults, tables, actual.inputStore, "ACTUAL");
    auditText += managed.fTOOLAUDIT_GD(defaults, tables, managed.inputStore, "POTENTIALLY-MANAGED");
    auditText += managed.fTOOLAUDIT_GD(defaults, tables, managed.inputStore, "ASSET-IMPROVED");
  } else {
    // The baseline that the report tool made of the first stage, then this building improved.
    auditText = EarlierStageLines(gdrCsvName, kGreenDealBaselineMarker, false, "GD baseline data", gdrName,
                                  [](std::string_view, std::string&) {});
    auditText += actual.fTOOLAUDIT_GD(defaults, tables, actual.inputStore, "ASSET-IMPROVED");
  }
  actual.fWriteHubrinFile(defaults, tables, actual.inputStore, gdrName, auditText);
  LogSiblingStep("OK\n\n\n");
}
void TOLV::fPelmot(int, char**) {
  LogSiblingStep("\nCreating inputs for Section 63 generator... ");
  PROJECT& actual = slots[kActualSlot];
  constexpr int kPrescriptiveStage = 2;
  if (s63Stage == kPrescriptiveStage) {
    // The building as first calculated (taken by the actual-building step), then with the
    // prescriptive measures applied.
    actual.auditText << actual.fTOOLAUDIT_S63(defaults, tables, actual.inputStore, "PRESCRIPTIVE");
  } else {
    // The building data with the prescriptive scenario that the action-plan tool made of the
    // earlier stage, then the alternative scenario of this run.
    actual.auditText << EarlierStageLines(s63CsvName, kPrescriptiveScenarioMarker, false,
                                          "building data with prescriptive scenario", s63Name,
                                          [](std::string_view, std::string&) {});
    actual.auditText << actual.fTOOLAUDIT_S63(defaults, tables, actual.inputStore, "ALTERNATIVE");
  }
  auditText = actual.auditText.str();
  actual.fWritePelmotFile(defaults, tables, actual.inputStore, s63Name, auditText);
  LogSiblingStep("OK\n\n\n");
}

void TOLV::fOSMIT(int, char**) {
  LogSiblingStep("\nCreating inputs for UK compliance check... ");
  PROJECT& actual = slots[kActualSlot];
  PROJECT& notional = slots[kNotionalSlot];
  COMPLIANCE& compliance = actual.compliances.front();
  // The envelope statistics, the solar-gain flag and the district-heating guide value are
  // needed by the compliance document alone, and computed only here.
  compliance.Calc(defaults, tables, hvgTables, actual.inputStore, inputPath);
  const std::string actualAudit = actual.fTOOLAUDIT(defaults, tables, actual.inputStore, "ACTUAL");
  const std::string notionalAudit = ComparisonAudit(notional, "NOTIONAL");
  const auto& second = actual.modularCheck;  // no step of a run fills them: all 0
  compliance.fWriteInputFile(defaults, tables, actual.inputStore, osmitName, actualAudit, notionalAudit,
                             second[totals::KG_CO2_NOT_OPT2], second[totals::KG_CO2_TARGET_OPT2],
                             second[totals::KWH_PRIM_NOT_OPT2], second[totals::KWH_PRIM_TARGET_OPT2],
                             second[totals::KWH_DEL_NOT_OPT2], second[totals::KWH_DEL_TARGET_OPT2]);
  if (releaseBuildingsWhenDone && !processEndsWithRun) ReleaseLibrariesAndSlots(actual, notional);
  LogSiblingStep("OK\n\n\n");
}

void TOLV::fFENTA(int, char**) {
  LogSiblingStep("\nCreating inputs for Jersey Bye-Laws check... ");
  PROJECT& actual = slots[kActualSlot];
  PROJECT& reference = slots[kNotionalSlot];  // the Jersey 2016 reference building
  COMPLIANCE& compliance = actual.compliances.front();
  compliance.Calc(defaults, tables, hvgTables, actual.inputStore, inputPath);
  const std::string actualAudit = actual.fTOOLAUDIT(defaults, tables, actual.inputStore, "ACTUAL");
  const std::string referenceAudit = ComparisonAudit(reference, "REFERENCE");
  compliance.fWriteInputFile_J(defaults, tables, actual.inputStore, fentaName, actualAudit, referenceAudit);
  if (releaseBuildingsWhenDone && !processEndsWithRun) ReleaseLibrariesAndSlots(actual, reference);
  LogSiblingStep("OK\n\n\n");
}
