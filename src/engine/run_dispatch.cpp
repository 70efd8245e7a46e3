// The whole assessment of one building: command line, libraries, the actual building, the
// branch its run-type codes choose, and the end of a complete run.
#include "engine/run_dispatch.h"

#include <string>
#include <vector>

#include "core/class_list.h"
#include "core/runlog.h"
#include "engine/tolv.h"
#include "model/codes.h"

namespace {

// Run-type codes of the compliance object that choose a branch.

// How many of the names that library lookups missed the closing warning shows.
constexpr size_t kMissingNamesShown = 5;

}  // namespace

RunBranch SelectBranch(const RunTypeCodes& c) {
  if (c.brType == codes::kBrJersey) return RunBranch::kJersey;
  if (c.brType == codes::kBrScotland || c.epcType == codes::kEpcScotland) return RunBranch::kScotland;
  if (c.brType == codes::kBrEngland || c.brType == codes::kBrEnglandWalesNoGuides || c.brType == codes::kBrWales ||
      c.epcType == codes::kEpcEngland || c.epcType == codes::kEpcWales || c.epcType == codes::kEpcNorthernIreland) {
    return RunBranch::kEnglandWalesNorthernIreland;
  }
  if (c.gdType == codes::kGreenDeal) return RunBranch::kGreenDeal;
  if (c.s63Type == codes::kS63ActionPlan) return RunBranch::kSection63;
  return RunBranch::kNone;
}

void TOLV::ReadRunTypeCodes() {
  const PROJECT& actual = slots[kActualSlot];
  const BOC& store = actual.inputStore;
  const int at = actual.compliancePos;
  epcType = store.Vcodid(at, "EPC-TYPE");
  brType = store.Vcodid(at, "BR-TYPE");
  gdType = store.Vcodid(at, "GD-TYPE");
  gdStage = store.Vcodid(at, "GD-STAGE");
  s63Type = store.Vcodid(at, "S63-TYPE");
  s63Stage = store.Vcodid(at, "S63-STAGE");
}

int TOLV::Run(int argc, char** argv) {
  // Every store of the run that loads the definition file shares one reading of it.
  const DefinitionFiles::RunScope definitionFiles;
  Init(argc, argv);
  Defaults();
  fActual();
  ReadRunTypeCodes();

  switch (SelectBranch(RunTypeCodes{epcType, brType, gdType, s63Type})) {
    case RunBranch::kJersey: JerseyBranch(argc, argv); break;
    case RunBranch::kScotland: ScotlandBranch(argc, argv); break;
    case RunBranch::kEnglandWalesNorthernIreland: EnglandWalesNorthernIrelandBranch(argc, argv); break;
    case RunBranch::kGreenDeal: GreenDealBranch(argc, argv); break;
    case RunBranch::kSection63: Section63Branch(argc, argv); break;
    case RunBranch::kNone: NoAssessmentBranch(); break;
  }

  SendLog("Done!\n");
  SendLog("Results can be found in the new pdf file created\n");
  SendLog("Please, wait...\n");
  SendLog(MissingLookupWarning());
  WriteLog();
  return 0;
}

std::string TOLV::MissingLookupWarning() const {
  // A name that a library lacks reads as -5555 without a word at the place of the lookup; a run
  // that met any says so once, at the end of its log, with the first names it missed.
  struct Library {
    const char* what;
    long lookups;
    const std::vector<std::string>& names;
  };
  const Library libraries[] = {
      {"default values", defaults.MissingLookups(), defaults.FirstMissingNames()},
      {"general tables", tables.MissingLookups(), tables.FirstMissingNames()},
      {"HVAC generator tables", hvgTables.MissingLookups(), hvgTables.FirstMissingNames()},
      {"activity database", activityTables.MissingLookups(), activityTables.FirstMissingNames()},
  };
  long total = 0;
  std::string named;
  size_t shown = 0;
  for (const Library& library : libraries) {
    total += library.lookups;
    for (const std::string& name : library.names) {
      if (shown == kMissingNamesShown) break;
      named += (shown++ == 0 ? "" : ", ") + name + " (" + library.what + ")";
    }
  }
  if (total == 0) return {};
  return "WARNING: " + std::to_string(total) + (total == 1 ? " library lookup" : " library lookups") +
         " found nothing and read -5555; first missing: " + named + "\n";
}

void TOLV::NoAssessmentBranch() {
  // Nothing more is loaded or calculated: the libraries and the actual building go, and the
  // files that the actual-building step wrote stay.
  if (processEndsWithRun) return;
  activityTables.Clear();
  defaults.Clear();
  tables.Clear();
  hvgTables.Clear();
  slots[kActualSlot].Reset();
}
