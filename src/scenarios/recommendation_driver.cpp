// The recommendations of a certificate run: the user's own recommendations, the benchmarks of
// the comparison building, the lists and ratings of every HVAC system and hot-water generator,
// then the building-level families in their fixed order. Constructions, glazings, cold
// generators, solar water-heating systems, zones, envelope elements and the on-site generators
// derive no recommendation of their own: the building-level steps cover them.
#include <cmath>
#include <string>
#include <vector>

#include "core/boc.h"
#include "core/runlog.h"
#include "core/runstop.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "library/librarycommon.h"
#include "model/object_references.h"
#include "project/project.h"
#include "scenarios/recommendation_rules.h"

namespace {

// Every library value that a rating or a payback of the recommendations is made from. A rating
// written into the certificate is never made from a missing value.
constexpr const char* kRecommendationDefaults[] = {
    "REC_DEF1", "REC_DEF1a", "REC_DEF2", "REC_DEF2a", "REC_DEF3", "REC_DEF4", "REC_DEF5", "REC_DEF5a", "REC_DEF6",
    "REC_DEF7", "REC_DEF8", "REC_DEF9", "REC_DEF12", "REC_DEF13", "REC_DEF14", "REC_DEF15", "REC_DEF16",
    "REC_DEF17", "REC_DEF18", "REC_DEF19", "REC_DEF20", "REC_DEF21", "REC_DEF22", "REC_DEF23", "REC_DEF24",
    "dCO2Save_Good_Fair", "dCO2Save_Fair_Poor", "dGAS_CODID", "dLPG_CODID", "dOIL_CODID", "dELEC_CODID",
    "dBIOMASS_CODID", "dEPC_H1", "dEPC_H2", "dEPC_H3", "dEPC_H4", "dEPC_H5", "dEPC_H6", "dEPC_H7", "dEPC_H8",
    "dEPC_R1", "dEPC_R2", "dEPC_R3", "dEPC_R4", "dEPC_R5", "dEPC_F1", "dEPC_F2", "dEPC_F3", "dEPC_F4",
    "dEPC_F5", "dEPC_F6", "dEPC_C1", "dEPC_C2", "dEPC_C3", "dEPC_W1", "dEPC_W2", "dEPC_W3", "dEPC_W4",
    "dEPC_E1", "dEPC_E2", "dEPC_E3", "dEPC_E4", "dEPC_E5", "dEPC_E6", "dEPC_E7", "dEPC_E8", "dEPC_V1",
    "dEPC_L1", "dEPC_L2", "dEPC_L3", "dEPC_L5", "dEPC_L6", "dEPC_L7"};
constexpr const char* kRecommendationTables[] = {
    "tSYS_HEAT",        "tSYS_COOL",        "tFuel_Price_Weighting", "tFuel_Payback",      "tKGCO2_2019",
    "tPOWER_FACTOR",    "tCurrent_BR_TYP",  "tRel_Carbon",           "tFUEL_TYPE_COOL",    "tDUCT_LEAK_CORR",
    "tRec_Pot_Impact",  "tPayBacks",        "tLUMINOUS-EFFICACY",    "tLUMINOUS-EFFICACY-MPBD"};

void RequireRecommendationLibrary(const PROJECTDefaults& defaults, const PROJECTTables& tables) {
  for (const char* name : kRecommendationDefaults) {
    if (defaults.Value(name) == kMissingNumber) StopRun(std::string("ERROR: Missing library value ") + name + "\n");
  }
  for (const char* name : kRecommendationTables) {
    if (tables.Value(name, 1, 1) == kMissingNumber) StopRun(std::string("ERROR: Missing library value ") + name + "\n");
  }
}

bool Defines(const BOC& store, int position, const std::string& keyword) {
  const Objeto* cls = store.ClassByName(store.Object(position).ClassName());
  return cls != nullptr && cls->FindKeyword(keyword) != nullptr;
}

// A user's "IN" recommendation that left ratings to the calculation, whose measure the
// calculation did not find applicable, still has open slots: it is taken off its object (its
// code keyword back to a one-element list, which the certificate leaves out), with a warning,
// so that it never shows as rated.
void SetAsideUnratedUserRecommendations(PROJECT& project) {
  BOC& store = project.inputStore;
  for (const REC_USER& user : project.userRecommendations) {
    const std::string code = store.Vcod(user.position, "CODE");
    if (code == "USER" || store.Vcod(user.position, "USER-IN-OUT") == "OUT") continue;
    const int target = store.Vcod(user.position, "REF-OBJECT-TYPE") == "WHOLE-BUILDING"
                           ? project.recProjectPos
                           : ReferencedObject(store, user.position, "REF-OBJECT",
                                              store.Vcod(user.position, "REF-OBJECT-TYPE"));
    if (target < 0 || !Defines(store, target, code)) continue;
    const std::vector<double> list = store.Vlnum(target, code);
    if (list.size() != 6 || list[0] != recommendations::kUserIn || std::trunc(list[5]) != user.position) continue;
    bool open = false;
    for (size_t k = 1; k <= 4; ++k) open = open || list[k] == -1 || list[k] == 0;
    if (!open) continue;
    store.ModKey(target, code, "{ 0 }");
    SendLog("\n\nWARNING: User recommendation \"" + store.Object(user.position).name + "\" (" + code +
            ") is not applicable to " + store.Object(target).name + ": it is left out of the certificate\n");
    WriteLog();
  }
}

}  // namespace

void PROJECT::Recommendation(const PROJECTDefaults& defaults, const PROJECTTables& tables, const PROJECT& comparison) {
  RequireRecommendationLibrary(defaults, tables);
  if (recProjectPos < 0) {
    StopRun("ERROR: The building has no Recommendation Project object: recommendations need a certificate type\n");
  }
  for (REC_USER& user : userRecommendations) user.CheckQUN(defaults, tables, inputStore, recProjectPos);

  const BOC& benchmarks = comparison.inputStore;
  const int general = recommendations::ComparisonGeneral(comparison);
  dataRec.cooling = benchmarks.Vnum(general, "KWH-COOL");
  dataRec.heating =
      benchmarks.Vnum(general, "KWH-HEAT") * recommendations::TypicalFactor(tables, inputStore, compliancePos);
  dataRec.hotWater = benchmarks.Vnum(general, "KWH-DHW");
  dataRec.auxiliary = benchmarks.Vnum(general, "KWH-AUX");

  for (HVAC& hvac : hvacs) hvac.Recommendation(defaults, tables, inputStore, dataRec);
  for (DHW_GENERATOR& generator : dhwGenerators) generator.Recommendation(defaults, tables, inputStore, dataRec);

  DHG_Recommendation(defaults, tables, comparison);
  HVAC_Recommendation(defaults, tables, comparison);
  ZONE_Recommendation(defaults, tables, comparison);
  ENVELOPE_Recommendation(defaults, tables, comparison);
  SES_Recommendation(defaults, tables, comparison);
  PVS_Recommendation(defaults, tables, comparison);
  WIND_Recommendation(defaults, tables, comparison);
  CHP_Recommendation(defaults, tables, comparison);

  SetAsideUnratedUserRecommendations(*this);
}
