// The run controller: everything that lives for the whole run of one building assessment.
// The command line and ini file fill its folders and paths, the output names are derived once
// from the input name, the libraries are loaded once and serve every building, and the eight
// building slots hold the actual building and the comparison buildings derived from it.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "project/project.h"
#include "core/version.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"

// Building slots of the run; the slots between them stay empty.
enum BuildingSlot : int {
  kActualSlot = 0,           // the actual building
  kOlderNotionalSlot = 1,    // the notional building of the older method
  kNotionalSlot = 3,         // the current notional building (Jersey: the 2016 reference building)
  kReferenceSlot = 5,        // the reference building (Jersey: the notional building)
  kVariantNotionalSlot = 4,  // the second current-method variant, which no branch fills
  kManagedSlot = 7,          // the potentially-managed building
};

class TOLV {
 public:
  // Command line: the position of the option letter in "?FIW", and whether "/W" asked for the
  // actual building's store to be written back as an input file.
  size_t option = 0;
  bool writeModel = false;

  // Library and definition files: the library folder followed by their fixed relative names.
  std::string defaultsPath;
  std::string hvgTablesPath;
  std::string tablesPath;
  std::string activityPath;
  std::string definitionPath;

  // The building input file exactly as given, and the names derived from it.
  std::string inputPath;
  std::string bdlName;      // "_BDL.inp": the store written back by "/W"
  std::string notName;      // "_not.inp": the notional building's input file
  std::string osmitName;    // "_osmit.inp": UK compliance input file
  std::string fentaName;    // "_fenta.inp": Jersey compliance input file
  std::string refName;      // "_ref.inp": the reference building's input file
  std::string pmbName;      // "_pmb.inp": names of the potentially-managed building's outputs
  std::string epcName;      // "_epc.inp": certificate input file
  std::string epcjName;     // "_epcj.inp": Jersey certificate input file
  std::string gdrName;      // "_gdr.inp": green-deal report input file
  std::string gdrCsvName;   // "_gdr.csv": green-deal baseline data, read only
  std::string epcPerName;   // "_epc.per": earlier certificate data, read only
  std::string s63Name;      // "_s63.inp": Section 63 action-plan input file
  std::string s63CsvName;   // "_s63.csv": Section 63 scenario data, read only

  // Folders: empty for "/F" and "/W", which work relative to the working folder.
  std::string libraryFolder;
  std::string logFolder;

  // The libraries, loaded once per run.
  PROJECTDefaults defaults;
  PROJECTTables tables;          // general tables
  PROJECTTables activityTables;  // activity database
  PROJECTTables hvgTables;       // HVAC generator tables

  // The buildings of the run, each in a slot of its own, made when a step first names the slot:
  // a run fills half of them or fewer, and an empty building's records and stores take some
  // thirty kilobytes of the heap.
  class Slots {
   public:
    PROJECT& operator[](size_t slot) {
      std::unique_ptr<PROJECT>& building = buildings_.at(slot);
      if (!building) building = std::make_unique<PROJECT>();
      return *building;
    }
    // A slot that no step has filled reads as the empty building it would have been made.
    const PROJECT& operator[](size_t slot) const { return const_cast<Slots&>(*this)[slot]; }
    // visit(building) for each slot made so far, in slot order (the others hold nothing).
    template <class Visit>
    void ForEachMade(Visit visit) const {
      for (const std::unique_ptr<PROJECT>& building : buildings_) {
        if (building) visit(static_cast<const PROJECT&>(*building));
      }
    }

   private:
    std::array<std::unique_ptr<PROJECT>, 8> buildings_;
  };
  Slots slots;

  // The four libraries as loaded once from one library folder. A process that runs many
  // buildings with the same library folder (the fuzz target of whole runs) loads them once and
  // hands each run this set, of which the run takes copies in place of reading and checking the
  // files again, so that loading the libraries is not most of each small run. A run whose library
  // folder differs from the set's reads its files as every other run does.
  struct LoadedLibraries {
    std::string libraryFolder;
    PROJECTDefaults defaults;
    PROJECTTables tables;
    PROJECTTables hvgTables;
    PROJECTTables activityTables;

    // The four library files of `folder` (ending in "/") read as a run reads them, the secrets
    // folder set to it for their integrity checks.
    static LoadedLibraries* LoadFrom(const std::string& folder);
    bool AllOriginal() const {
      return defaults.IsOriginal() && tables.IsOriginal() && hvgTables.IsOriginal() && activityTables.IsOriginal();
    }
  };
  const LoadedLibraries* loadedLibraries = nullptr;

  // Run-type codes of the actual building's compliance object.
  int epcType = 0;
  int brType = 0;
  int gdType = 0;
  int gdStage = 0;
  int s63Type = 0;
  int s63Stage = 0;

  // Building-data blocks that the certificate, green-deal and Section 63 steps hand to their
  // file writers.
  std::string auditText;

  // A run gives back what nothing reads after a step: each comparison building once its own
  // steps are done keeps only its general object and its audit text (KeepComparisonOutcome),
  // and the compliance-document steps, the last of their runs, empty the default values, the
  // general and HVAC generator tables and the slots they used. A test or tool that inspects the
  // buildings of a finished run clears this first; a run never does.
  bool releaseBuildingsWhenDone = true;
  // Set by the process entry, whose process ends with the run: what the run's last step would
  // give back (the libraries and the slots it described) is then left to the exit, which frees
  // it at no cost. A controller that outlives its run (a test, a tool) keeps the release.
  bool processEndsWithRun = false;

  // The steps that the branch ran, by name in their order ("fNotional_2013", "ClearActivity"
  // for emptying the activity database, "Results" for the actual building's summary file
  // written against itself): what a run did, for the tests of the sequences.
  std::vector<std::string> stepsRun;

  TOLV() = default;
  TOLV(const TOLV&) = delete;
  TOLV& operator=(const TOLV&) = delete;

  // The whole assessment; returns 0 after a complete run. Every stop is a RunStop.
  int Run(int argc, char** argv);

  // Command line and ini file, the log file, library paths, output names and the run banner.
  void Init(int argc, char** argv);
  // The help text that opens every run's output.
  static std::string show_help();

  // Loads the four libraries in order, stopping on the first that fails its integrity check.
  void Defaults();
  // Deletes the files that earlier sibling-tool runs left beside the input file.
  void fDeleteDevFiles();

  // The steps of a run.
  // Loads the input file into slot 0, calculates it and writes its result files and reports.
  void fActual();
  void fActual_Re_Run();
  void fNotional(bool loadNotional);  // false: only write the file of the reference step
  void fNotional_JER();
  void fNotional_2013();
  // The step of the second current-method variant (slot 4, "_not2.inp"); no branch calls it.
  void fNotional_2021();
  void fReference(bool);
  void fReference_JER();
  void fPotentially_Managed();
  void fTOLVReport(bool);
  void fRecommendations(bool);
  void fCertan(int argc, char** argv);
  void fCertan_JER(int argc, char** argv);
  void fHubrin(int argc, char** argv);
  void fPelmot(int argc, char** argv);
  void fOSMIT(int argc, char** argv);
  void fFENTA(int argc, char** argv);

  // The run-type codes of slot 0's compliance object, into the codes above.
  void ReadRunTypeCodes();
  // The warning line that closes the log of a run in which library lookups found nothing
  // (their count and the first names missed); empty when every lookup found its entry.
  std::string MissingLookupWarning() const;

  // The branches that the run-type codes choose between, each a fixed sequence of the steps
  // above. The branch without an assessment empties the libraries and slot 0.
  void JerseyBranch(int argc, char** argv);
  void ScotlandBranch(int argc, char** argv);
  void EnglandWalesNorthernIrelandBranch(int argc, char** argv);
  void GreenDealBranch(int argc, char** argv);
  void Section63Branch(int argc, char** argv);
  void NoAssessmentBranch();
  // The end of a comparison building's own steps (releaseBuildingsWhenDone): its audit text for
  // the sibling tools' files under `auditLabel`, the role in which they name it, made now, and
  // the building reduced to its general object (PROJECT::KeepGeneralOnly).
  void KeepComparisonOutcome(PROJECT& building, const char* auditLabel);
  // The audit text of a comparison building under `label`: the one it kept, or made now from the
  // whole building.
  std::string ComparisonAudit(PROJECT& building, const char* label);
  // Records a step of a branch as it starts.
  void NoteStep(std::string_view step) { stepsRun.emplace_back(step); }
  // Empties the activity database before a sibling-tool step.
  void ClearActivityDatabase();
  // Writes the code text into a run-type keyword of slot 0's compliance or general object and
  // reads the run-type codes back, so that the steps that follow see the new code.
  void SetRunType(std::string_view keyword, std::string_view text);
  void ScottishCertificatePreparation();
  // The end of a compliance-document step: the libraries but the activity database (emptied
  // before it), then the two slots the step described.
  void ReleaseLibrariesAndSlots(PROJECT& first, PROJECT& second);
};

// Builds one run controller, runs it and releases it. Returns the run's result (0); every stop
// leaves it as a RunStop carrying the exit status. (The process entry runs a controller of its
// own that it never releases.)
int tolv(int argc, char** argv);
