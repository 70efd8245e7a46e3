// The comparison-building steps of a run: the older-method and the current notional building,
// the reference building and their Jersey counterparts. Each derives its building from the
// calculated actual building in slot 0 as an input file, loads that file into a slot of its own
// like a user's file, calculates it, checks the actual building against it and writes its
// result files.
#include <string>
#include <string_view>

#include "core/bocerror.h"
#include "core/runlog.h"
#include "core/runstop.h"
#include "engine/output_names.h"
#include "engine/run_dispatch.h"
#include "engine/tolv.h"
#include "model/codes.h"

namespace {

// Each message of a step is in the log file as soon as it is on the console.
void LogStep(std::string_view text) {
  SendLog(text);
  WriteLog();
}

constexpr int kHtmlReflection = 1;  // "HTML-DR-REPORTS"
constexpr int kOlderNotionalCase = 1;
constexpr int kReferenceNotionalCase = 2;
constexpr int kSection63NotionalCase = 3;
constexpr int kJerseyNotionalCase = 9;
constexpr int kEnglandNotionalCase = 12;
constexpr int kWalesNotionalCase = 15;
constexpr int kScotlandNotionalCase = 18;

// The object and line of the first error that the reader recorded in a comparison file, as
// "[object] KEYWORD = value (the error's text)".
std::string FirstErrorPlace(const BOC& store) {
  const Serror& error = store.Diagnostics().errors.front();
  const std::string text = error.textByCode != 0 ? ErrorCodeText(error.code) : error.message;
  const auto& lines = store.Lines();
  const bool onLine = (error.kind == 0 || error.kind == 1) && error.line >= 0 &&
                      static_cast<size_t>(error.line) < lines.size();
  if (!onLine) return text;
  std::string object = "?";
  for (size_t i = static_cast<size_t>(error.line) + 1; i-- > 0;) {
    const std::string_view raw = lines[i].Raw();
    if (!raw.empty() && raw.front() == '"') {
      object = std::string(raw.substr(1, raw.find('"', 1) - 1));
      break;
    }
  }
  std::string_view line = lines[static_cast<size_t>(error.line)].Raw();
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  return "[" + object + "] " + std::string(line) + " (" + text + ")";
}

// Loads a comparison file into its slot. A file that the reader refuses ends the run as the
// reader stops it, and the log's last line names the first refused object and keyword, so that
// the fault of the generator or of the library behind it can be found.
void LoadComparison(PROJECT& slot, const std::string& definitionPath, const std::string& path, TOLV& run,
                    const std::string& coolMode, const std::string& buildingCase) {
  slot.Reset();
  try {
    slot.Init(definitionPath, path, run.defaults, run.tables, run.activityTables, run.hvgTables, coolMode,
              buildingCase);
  } catch (const RunStop& stop) {
    if (slot.inputStore.Diagnostics().errors.empty()) throw;
    StopRun("\nERROR: The comparison building " + path + " does not read back: " + FirstErrorPlace(slot.inputStore) +
                "\n",
            stop.status());
  }
}

// The result files of a notional building just calculated, and the actual building's engineering
// report against it: the notional building's first report, the check of the actual building
// against it (`check`), then both buildings' full reports, in that order.
void WriteNotionalResults(TOLV& run, PROJECT& actual, PROJECT& notional, const std::string& path,
                          void (PROJECT::*check)(PROJECTDefaults&, PROJECTTables&, PROJECT&)) {
  LogStep("Writing report *.sim file... ");
  notional.Results1(path, run.defaults, run.tables);
  (actual.*check)(run.defaults, run.tables, notional);
  actual.Results(run.inputPath, run.defaults, run.tables, notional);
  notional.Results(path, run.defaults, run.tables, notional);
  LogStep("OK\n");
}

// The data reflection reports of a comparison building (the HTML page when the actual building
// asks for it), or only the step's lines when `written` is false.
void WriteComparisonReflection(TOLV& run, const PROJECT& actual, PROJECT& comparison, const std::string& path,
                               bool written = true) {
  LogStep("Writing data reflection reports...");
  if (written) {
    if (actual.inputStore.Vcodid(actual.generalPos, "HTML-DR-REPORTS") == kHtmlReflection) {
      comparison.dataref_htm(path, run.defaults, run.tables);
    }
    comparison.dataref_csv(path, run.defaults, run.tables);
  }
  LogStep(" OK\n\n");
}

}  // namespace

void TOLV::KeepComparisonOutcome(PROJECT& building, const char* auditLabel) {
  if (!releaseBuildingsWhenDone) return;
  std::string audit = building.fTOOLAUDIT(defaults, tables, building.inputStore, auditLabel);
  building.KeepGeneralOnly();
  building.keptAuditLabel = auditLabel;
  building.keptAudit = std::move(audit);
}

std::string TOLV::ComparisonAudit(PROJECT& building, const char* label) {
  if (!building.reduced) return building.fTOOLAUDIT(defaults, tables, building.inputStore, label);
  if (building.keptAuditLabel != label) {
    StopRun("\nERROR: The audit text " + std::string(label) + " of a comparison building was asked for after the "
            "building kept its " + building.keptAuditLabel + " text alone\n");
  }
  return building.keptAudit;
}

int CurrentNotionalCase(int brType, int epcType) {
  if (brType == codes::kBrScotland || epcType == codes::kEpcScotland) return kScotlandNotionalCase;
  if (brType == codes::kBrWales || epcType == codes::kEpcWales) return kWalesNotionalCase;
  return kEnglandNotionalCase;
}

void TOLV::fNotional_2013() {
  PROJECT& actual = slots[kActualSlot];
  PROJECT& notional = slots[kNotionalSlot];
  const BOC& store = actual.inputStore;
  const int notionalCase =
      CurrentNotionalCase(store.Vcodid(actual.compliancePos, "BR-TYPE"), store.Vcodid(actual.compliancePos, "EPC-TYPE"));

  actual.SetNotCase(notionalCase);
  LogStep("Creating 2021 Notional building...");
  actual.Notional2013(notName, definitionPath, defaults, tables);
  LogStep(" OK\n");
  actual.currentNotionalStore.ClearObjects();
  LogStep("\n* NOTIONAL BUILDING 2021\n");

  LoadComparison(notional, definitionPath, notName, *this, "NORMAL", "NOT");
  notional.SetNotCase(notionalCase);
  notional.Calc(defaults, tables, hvgTables);

  WriteNotionalResults(*this, actual, notional, notName, &PROJECT::fIF_RB_CHECK);
  WriteComparisonReflection(*this, actual, notional, notName);
  KeepComparisonOutcome(notional, "NOTIONAL");
}

void TOLV::fNotional(bool full) {
  PROJECT& actual = slots[kActualSlot];
  PROJECT& notional = slots[kOlderNotionalSlot];
  LogStep("Creating notional building...");
  const int notionalCase = s63Type == codes::kS63ActionPlan && s63Stage == codes::kS63FirstStage
                               ? kSection63NotionalCase
                               : kOlderNotionalCase;
  actual.SetNotCase(notionalCase);
  WriteLog();
  actual.Notional(full ? notName : refName, definitionPath, defaults, tables);
  actual.olderNotionalStore.ClearObjects();
  LogStep(" OK\n");
  if (!full) return;

  LogStep("\n* NOTIONAL BUILDING 2002\n");
  LoadComparison(notional, definitionPath, notName, *this, "NORMAL", "NOT");
  notional.SetNotCase(notionalCase);
  notional.Calc(defaults, tables, hvgTables);
  notional.fIFRBCO2(defaults, tables);

  WriteNotionalResults(*this, actual, notional, notName, &PROJECT::fIF_RB_CHECK);
  // A compliance run reports its current notional building, not this one.
  const bool complianceRun = brType == codes::kBrEngland || brType == codes::kBrScotland ||
                             brType == codes::kBrEnglandWalesNoGuides || brType == codes::kBrWales;
  WriteComparisonReflection(*this, actual, notional, notName, !complianceRun);
  KeepComparisonOutcome(notional, "NOTIONAL");
}

void TOLV::fNotional_JER() {
  PROJECT& actual = slots[kActualSlot];
  PROJECT& reference = slots[kNotionalSlot];
  LogStep("Creating 2016 reference building...");
  actual.SetNotCase(kJerseyNotionalCase);
  WriteLog();
  actual.Notional2013(notName, definitionPath, defaults, tables);
  LogStep(" OK\n");
  actual.currentNotionalStore.ClearObjects();

  LogStep("\n* REFERENCE BUILDING 2016\n");
  LoadComparison(reference, definitionPath, notName, *this, "NORMAL", "NOT");
  reference.SetNotCase(kJerseyNotionalCase);
  reference.Calc(defaults, tables, hvgTables);

  WriteNotionalResults(*this, actual, reference, notName, &PROJECT::fIF_RB_CHECK);
  WriteComparisonReflection(*this, actual, reference, notName);
  KeepComparisonOutcome(reference, "REFERENCE");
}

void TOLV::fReference(bool fromNotionalFile) {
  PROJECT& actual = slots[kActualSlot];
  PROJECT& reference = slots[kReferenceSlot];
  LogStep("Creating Reference building...");
  actual.SetNotCase(kReferenceNotionalCase);
  WriteLog();
  LoadComparison(reference, definitionPath, fromNotionalFile ? notName : refName, *this, "MIXED-MODE", "REF");
  reference.SetNotCase(kReferenceNotionalCase);
  reference.Reference(defaults, tables, hvgTables);
  LogStep(" OK\n");
  LogStep("\n* REFERENCE BUILDING\n");
  reference.Calc(defaults, tables, hvgTables);
  actual.fREF_CO2(defaults, tables, reference);
  if (actual.inputStore.Vcodid(actual.compliancePos, "EPC-TYPE") == codes::kEpcEngland) {
    actual.fCALC_ASSET_RATING(defaults, tables);
  }
  LogStep("Writing report *.sim file... ");
  reference.Results1(refName, defaults, tables);
  reference.Results(refName, defaults, tables, reference);
  LogStep("OK\n");
  KeepComparisonOutcome(reference, "REFERENCE");
}

void TOLV::fReference_JER() {
  PROJECT& actual = slots[kActualSlot];
  PROJECT& notional = slots[kReferenceSlot];
  LogStep("Creating Notional building...");
  LoadComparison(notional, definitionPath, notName, *this, "", "REF");
  notional.SetNotCase(kJerseyNotionalCase);
  notional.Reference(defaults, tables, hvgTables);
  LogStep(" OK\n");
  LogStep("\n* NOTIONAL BUILDING\n");
  notional.Calc(defaults, tables, hvgTables);
  actual.fREF_CO2(defaults, tables, notional);
  LogStep("Writing report *.sim file... ");
  notional.Results1(refName, defaults, tables);
  notional.Results(refName, defaults, tables, notional);
  LogStep("OK\n");
  KeepComparisonOutcome(notional, "NOTIONAL");
}

void TOLV::fNotional_2021() {
  PROJECT& actual = slots[kActualSlot];
  PROJECT& variant = slots[kVariantNotionalSlot];
  const BOC& store = actual.inputStore;
  const std::string not2Name = DerivedName(inputPath, "_not2.inp");
  const int notionalCase =
      CurrentNotionalCase(store.Vcodid(actual.compliancePos, "BR-TYPE"), store.Vcodid(actual.compliancePos, "EPC-TYPE"));
  actual.SetNotCase(notionalCase);
  LogStep("Creating 2021 Notional building...");
  actual.Notional2021(not2Name, definitionPath, defaults, tables);
  LogStep(" OK\n");
  actual.variantNotionalStore.ClearObjects();
  LogStep("\n* NOTIONAL BUILDING 2021\n");
  LoadComparison(variant, definitionPath, not2Name, *this, "NORMAL", "NOT");
  variant.SetNotCase(notionalCase);
  variant.Calc(defaults, tables, hvgTables);
  WriteNotionalResults(*this, actual, variant, not2Name, &PROJECT::fIF_RB_CHECK_OPTION2);
  WriteComparisonReflection(*this, actual, variant, not2Name);
}
