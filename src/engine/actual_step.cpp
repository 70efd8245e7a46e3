// The actual building: loaded from the user's input file into slot 0, degraded by its
// management answers in a green-deal run, calculated, and written out as result files and
// data reflection reports. Every later step reads it from slot 0 as this step leaves it.
#include <string_view>

#include "core/runlog.h"
#include "engine/output_names.h"
#include "engine/tolv.h"
#include "model/codes.h"

namespace {

// Run-type codes this step tests.
constexpr int kSection63Overheating = 1;  // "S63-TYPE": solar-gain check and overheating report
constexpr int kSection63Stage2 = 2;       // "S63-STAGE"
constexpr int kHtmlReports = 1;           // "HTML-DR-REPORTS"

// Each message of the step is in the log file as soon as it is on the console.
void Log(std::string_view text) {
  SendLog(text);
  WriteLog();
}

}  // namespace

void TOLV::fActual() {
  Log("\n* ACTUAL BUILDING\n");

  // No result of an earlier run stands beside what this run writes, should it stop first.
  RemoveEarlierResults(inputPath);

  PROJECT& actual = slots[kActualSlot];
  actual.Reset();
  actual.writeModel = writeModel;
  if (writeModel) actual.modelOutputPath = bdlName;
  // With "/W" the load writes the model file and ends the run.
  actual.Init(definitionPath, inputPath, defaults, tables, activityTables, hvgTables, "NORMAL");

  BOC& store = actual.inputStore;
  const int general = actual.generalPos;
  const int compliance = actual.compliancePos;
  store.ModKey(general, "PATH-FILE-ENGINE", inputPath);

  // The building that is calculated and reported is the degraded one.
  if (store.Vcodid(compliance, "GD-TYPE") == codes::kGreenDeal) {
    actual.fSET_POTENTIAL_SCORES(defaults, tables);
    actual.fCALC_DEGRADATION(defaults, tables);
    actual.fAPPLY_DEGRADATION(defaults, tables);
  }

  actual.Calc(defaults, tables, hvgTables);
  WriteLog();

  // A second-stage Section 63 plan opens its audit text with this building's block, which
  // reads the figures that the engineering report stores; every other run starts it empty.
  const int s63Type = store.Vcodid(compliance, "S63-TYPE");
  if (s63Type == codes::kS63ActionPlan && store.Vcodid(compliance, "S63-STAGE") == kSection63Stage2) {
    actual.Results1(inputPath, defaults, tables);
    actual.auditText << actual.fTOOLAUDIT_S63(defaults, tables, store, "ACTUAL");
  } else {
    actual.auditText.str("");
    actual.auditText.clear();
  }

  // Re-creating a Scottish certificate from an earlier stage needs no reports of this run.
  if (store.Vcodid(compliance, "EPC-TYPE") == codes::kEpcScotland &&
      store.Vcodid(compliance, "S-EPC-CASE") == codes::kRecreatedCertificate) {
    return;
  }

  const bool overheating = s63Type == kSection63Overheating;
  if (overheating) {
    Log("Checking limit for Solar Gains...\n");
    actual.fSolarGainCheck(defaults, tables, hvgTables);
    Log(" OK\n\n");
  }

  Log("Writing report *.sim file... ");
  actual.Results1(inputPath, defaults, tables);
  actual.Results_dhw(inputPath, defaults, tables);
  if (overheating) actual.Results_ovh(inputPath, defaults, tables);
  Log("OK\n");

  Log("Writing data reflection reports...");
  if (store.Vcodid(general, "HTML-DR-REPORTS") == kHtmlReports) actual.dataref_htm(inputPath, defaults, tables);
  actual.dataref_csv(inputPath, defaults, tables);
  actual.PDF_DataReflection(inputPath, defaults, tables);
  Log(" OK\n\n");
}
