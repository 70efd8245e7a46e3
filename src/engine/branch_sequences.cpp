// The step sequences of the assessment branches. Each branch is a fixed sequence of steps of the
// run controller; some change run-type keywords of the actual building and calculate it again,
// so that one assessment obtains a figure that another assessment of the same building gives.
// Steps whose subsystem is not built yet run as empty steps in their place.
#include <string>
#include <string_view>

#include "engine/tolv.h"
#include "model/codes.h"

namespace {

// Codes that the branches test besides the run-type codes.
constexpr int kShellAndCore = 1;           // "SHELL-AND-CORE"
constexpr int kFirstBuildingStage = 1;     // "BR-STAGE"
constexpr int kDisplayInPublicBuilding = 8;   // "TRANSACTION-TYPE"
// A compliance result that neither the input nor an earlier step has given.
constexpr double kNotYetGiven = -7777;

bool IsCertificateOfEnglandWalesNorthernIreland(int epcType) {
  return epcType == codes::kEpcEngland || epcType == codes::kEpcWales || epcType == codes::kEpcNorthernIreland;
}

}  // namespace

// Comparison steps load their input files with these tables, so a branch calls this only after its
// last such step.
void TOLV::ClearActivityDatabase() {
  NoteStep("ClearActivity");
  activityTables.Clear();
}

// Two keywords live in the general object and any other goes to the compliance object, so a
// further general keyword must join the test here. The change calculates nothing by itself: slot 0
// keeps its old results until fActual_Re_Run.
void TOLV::SetRunType(std::string_view keyword, std::string_view text) {
  PROJECT& actual = slots[kActualSlot];
  const bool general = keyword == "C-REL-PART-DISC" || keyword == "TRANSACTION-TYPE";
  actual.inputStore.ModKey(general ? actual.generalPos : actual.compliancePos, keyword, text);
  ReadRunTypeCodes();
}

void TOLV::JerseyBranch(int argc, char** argv) {
  NoteStep("fNotional_JER");
  fNotional_JER();
  NoteStep("fTOLVReport");
  fTOLVReport(true);
  const PROJECT& actual = slots[kActualSlot];
  const BOC& store = actual.inputStore;
  const bool shellFirstStage = store.Vcodid(actual.compliancePos, "SHELL-AND-CORE") == kShellAndCore &&
                               store.Vcodid(actual.compliancePos, "BR-STAGE") == kFirstBuildingStage;
  if (!shellFirstStage) {
    // Loads the same file that fNotional_JER wrote, this time into the reference slot, so it
    // cannot run before that step.
    NoteStep("fReference_JER");
    fReference_JER();
    ClearActivityDatabase();
    NoteStep("fCertan_JER");
    fCertan_JER(argc, argv);
  }
  // A shell-and-core first stage skips the block above, and this is then the call that empties the
  // tables.
  ClearActivityDatabase();
  NoteStep("fFENTA");
  fFENTA(argc, argv);
}

// Obtains the 2002 target and the English rating if they are still -7777, by switching run types
// and recalculating slot 0. With both given nothing runs; with only the target missing the first
// block alone runs; otherwise the second block ends the work. Each path leaves EPC-TYPE at "EPC
// Scotland", which ScotlandBranch tests afterwards.
void TOLV::ScottishCertificatePreparation() {
  PROJECT& actual = slots[kActualSlot];
  // Reads the store at each call, so a test sees what the steps before it have stored.
  auto result = [&](std::string_view keyword) { return actual.inputStore.Vnum(actual.compliancePos, keyword); };

  if (result("S63-KG-CO2-TARGET-2002") == kNotYetGiven) {
    SetRunType("S63-TYPE", "Scotland Section 63 Action Plan");
    SetRunType("S63-STAGE", "Scottish Building Regulations 2002");
    SetRunType("EPC-TYPE", "None");
    NoteStep("fActual_Re_Run");
    fActual_Re_Run();
    NoteStep("fNotional");
    fNotional(true);
    SetRunType("S63-TYPE", "None");
    // With the rating missing, the next block switches to "EPC England" and recalculates anyway,
    // so the return to Scotland is left to its end.
    if (result("S-ENG-EPC-RATING") != kNotYetGiven) {
      SetRunType("EPC-TYPE", "EPC Scotland");
      NoteStep("fActual_Re_Run");
      fActual_Re_Run();
    }
  }
  if (result("S-ENG-EPC-RATING") == kNotYetGiven) {
    SetRunType("EPC-TYPE", "EPC England");
    SetRunType("C-REL-PART-DISC", "Not related to the owner");
    const BOC& store = actual.inputStore;
    // Must be read before the keyword is overwritten, because the same flag decides below whether
    // to put the display text back.
    const bool displayInPublicBuilding =
        store.Vcodid(actual.generalPos, "TRANSACTION-TYPE") == kDisplayInPublicBuilding;
    if (displayInPublicBuilding) SetRunType("TRANSACTION-TYPE", "Mandatory issue (Marketed sale)");
    NoteStep("fActual_Re_Run");
    fActual_Re_Run();
    NoteStep("fNotional(false)");
    // With false this writes the reference input file and returns without calculating a notional
    // building; fReference(false) then loads that file.
    fNotional(false);
    NoteStep("fReference");
    // EPC-TYPE must still be "EPC England" here, since fReference calculates the asset rating for
    // that code alone.
    fReference(false);
    SetRunType("EPC-TYPE", "EPC Scotland");
    if (displayInPublicBuilding) SetRunType("TRANSACTION-TYPE", "Mandatory issue (Display in public building)");
    // Slot 0 still holds the English calculation until this re-run, and the later steps derive
    // their buildings from slot 0.
    NoteStep("fActual_Re_Run");
    fActual_Re_Run();
  }
}

void TOLV::ScotlandBranch(int argc, char** argv) {
  const PROJECT& actual = slots[kActualSlot];
  const int certificateCase = actual.inputStore.Vcodid(actual.compliancePos, "S-EPC-CASE");
  if (epcType == codes::kEpcScotland) ScottishCertificatePreparation();
  // A re-created certificate still gets its notional building and fCertan, but no report,
  // recommendations or fOSMIT.
  const bool recreated = certificateCase == codes::kRecreatedCertificate;
  NoteStep("fNotional_2013");
  fNotional_2013();
  if (!recreated) {
    NoteStep("fTOLVReport");
    fTOLVReport(true);
  }
  if (!recreated && epcType == codes::kEpcScotland) {
    NoteStep("fRecommendations");
    fRecommendations(true);
  }
  ClearActivityDatabase();
  if (epcType == codes::kEpcScotland) {
    NoteStep("fCertan");
    fCertan(argc, argv);
  }
  if (brType == codes::kBrScotland && !recreated) {
    NoteStep("fOSMIT");
    fOSMIT(argc, argv);
  }
}

void TOLV::EnglandWalesNorthernIrelandBranch(int argc, char** argv) {
  NoteStep("fNotional_2013");
  fNotional_2013();
  NoteStep("fTOLVReport");
  fTOLVReport(true);
  if (IsCertificateOfEnglandWalesNorthernIreland(epcType)) {
    NoteStep("fNotional(false)");
    fNotional(false);
    NoteStep("fReference");
    fReference(false);
    NoteStep("fRecommendations");
    fRecommendations(true);
    ClearActivityDatabase();
    NoteStep("fCertan");
    fCertan(argc, argv);
  }
  // Needed for a run without a certificate, which skips the block above. A run with both a
  // certificate and a compliance type goes through fCertan and then fOSMIT.
  ClearActivityDatabase();
  if (brType == codes::kBrEngland || brType == codes::kBrEnglandWalesNoGuides || brType == codes::kBrWales) {
    NoteStep("fOSMIT");
    fOSMIT(argc, argv);
  }
}

void TOLV::GreenDealBranch(int argc, char** argv) {
  constexpr int kFirstGreenDealStage = 1;
  if (gdStage == kFirstGreenDealStage) {
    NoteStep("fPotentially_Managed");
    fPotentially_Managed();
  }
  NoteStep("fTOLVReport");
  fTOLVReport(true);
  PROJECT& actual = slots[kActualSlot];
  if (gdStage != kFirstGreenDealStage) {
    NoteStep("Results");
    // The actual building stands in as its own comparison, as this branch makes no notional
    // building.
    actual.Results(inputPath, defaults, tables, actual);
  }
  // The green-deal report lists the management measures of the calculated actual building.
  actual.fPREP_MANAGEMENT_MEASURES(defaults, tables);
  ClearActivityDatabase();
  NoteStep("fHubrin");
  fHubrin(argc, argv);
}

void TOLV::Section63Branch(int argc, char** argv) {
  PROJECT& actual = slots[kActualSlot];
  if (s63Stage == codes::kS63FirstStage) {
    NoteStep("fNotional");
    // For an action plan at this stage fNotional picks its Section 63 case, 3 instead of 1.
    fNotional(true);
    NoteStep("fTOLVReport(false)");
    fTOLVReport(false);
    ClearActivityDatabase();
    return;
  }
  if (actual.inputStore.Vnum(actual.compliancePos, "S63-KG-CO2-TARGET-2002") != kNotYetGiven) {
    // With the 2002 target given, the one re-run applies the prescriptive measures.
    NoteStep("fActual_Re_Run");
    fActual_Re_Run();
  } else {
    // Kept as text because SetRunType takes text, and copied before the next line overwrites it.
    const std::string stage = actual.inputStore.Vcod(actual.compliancePos, "S63-STAGE");
    SetRunType("S63-STAGE", "Scottish Building Regulations 2002");
    NoteStep("fActual_Re_Run");
    fActual_Re_Run();
    NoteStep("fNotional");
    fNotional(true);
    SetRunType("S63-STAGE", stage);
    // Restoring the keyword is not enough: the results in slot 0 are still those of the 2002
    // stage, and Results below would write them.
    NoteStep("fActual_Re_Run");
    fActual_Re_Run();
  }
  NoteStep("Results");
  actual.Results(inputPath, defaults, tables, actual);
  NoteStep("fTOLVReport(false)");
  fTOLVReport(false);
  ClearActivityDatabase();
  NoteStep("fPelmot");
  fPelmot(argc, argv);
}
