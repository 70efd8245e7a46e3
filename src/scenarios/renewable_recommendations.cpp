// The renewable recommendations, which close a certificate's recommendations: solar water heating
// ("EPC-R3"), photovoltaics ("EPC-R4") and a wind turbine ("EPC-R2") for a building that has none,
// at fixed LOW impacts and their paybacks as the library gives them; and the share of the
// building's CO2 that its combined heat and power generator produces.
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/varnobject.h"
#include "project/project.h"
#include "scenarios/recommendation_rules.h"

namespace {

void RecommendRenewable(PROJECT& project, const char* code, double payback, int saving) {
  recommendations::RecordRecommendation(project.inputStore, project.recProjectPos, code, recommendations::kLow,
                                        recommendations::kLow, payback, saving);
}

double ElectricityPaybackFactor(const PROJECTDefaults& defaults, const PROJECTTables& tables) {
  return tables.Value("tFuel_Payback", 1, recommendations::FuelCodeDefault(defaults, "dELEC_CODID"));
}

}  // namespace

void PROJECT::SES_Recommendation(const PROJECTDefaults& defaults, const PROJECTTables& tables, const PROJECT&) {
  bool solar = false;
  double energy = 0.0, weighted = 0.0;
  for (const DHW_GENERATOR& generator : dhwGenerators) {
    solar = solar || !generator.solarSystems.empty();
    const double q = inputStore.Vnum(generator.position, "Q-PRIM");
    energy += q;
    weighted += q * tables.Value("tFuel_Payback", 1, inputStore.Vcodid(generator.position, "FUEL-TYPE"));
  }
  if (solar) return;
  const double payback = defaults.Value("dEPC_R3");
  // Without hot-water energy the generators' payback factor has no value: the saving rates POOR.
  const int saving = energy == 0 ? recommendations::kSavingPoor
                                 : VARNObject::fCARBON_SAVING_POUND(defaults, weighted / energy * payback);
  RecommendRenewable(*this, "EPC-R3", payback, saving);
}

void PROJECT::PVS_Recommendation(const PROJECTDefaults& defaults, const PROJECTTables& tables, const PROJECT&) {
  if (!photovoltaics.empty()) return;
  const double payback = defaults.Value("dEPC_R4");
  RecommendRenewable(*this, "EPC-R4", payback,
                     VARNObject::fCARBON_SAVING_POUND(defaults, ElectricityPaybackFactor(defaults, tables) * payback));
}

void PROJECT::WIND_Recommendation(const PROJECTDefaults& defaults, const PROJECTTables& tables, const PROJECT&) {
  if (!windGenerators.empty()) return;
  const double payback = defaults.Value("dEPC_R2");
  RecommendRenewable(*this, "EPC-R2", payback,
                     VARNObject::fCARBON_SAVING_POUND(defaults, ElectricityPaybackFactor(defaults, tables) * payback));
}

void PROJECT::CHP_Recommendation(const PROJECTDefaults&, const PROJECTTables&, const PROJECT&) {
  const double co2 = inputStore.Vnum(generalPos, "KG-CO2-EXCL-RENEWABLES");
  const double share =
      chpGenerators.empty() || co2 == 0 ? 0 : inputStore.Vnum(chpGenerators.front().position, "KG-CO2") / co2 * 100;
  inputStore.ModKeyNumber(recProjectPos, "CHP-PERCENT-CO2", share);
}
