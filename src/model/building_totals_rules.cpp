/*
 * Answers run-type questions from code keywords, looks up the power-factor saving and turns
 * monthly lists into twelve values. Callers pass the object positions. The functions write nothing
 * to the store and keep no state, so each result reflects the store at the moment of the call.
 */
#include "model/building_totals_rules.h"

#include <cmath>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/monthly_values.h"

namespace totals {

namespace {

constexpr int kInScotland = 2;     // "B-COUNTRY"

}  // namespace

bool IsJersey(const BOC& store, int compliancePosition) {
  return store.Vcodid(compliancePosition, "BR-TYPE") == codes::kBrJersey;
}

// The country counts only for a green deal; "BR-TYPE" 3 gives true wherever the building stands.
bool IsScottishAssessment(const BOC& store, int generalPosition, int compliancePosition) {
  if (store.Vcodid(compliancePosition, "BR-TYPE") == codes::kBrScotland) return true;
  if (store.Vcodid(compliancePosition, "EPC-TYPE") == codes::kEpcScotland) return true;
  if (store.Vcodid(compliancePosition, "S63-TYPE") == codes::kS63ActionPlan) return true;
  return store.Vcodid(compliancePosition, "GD-TYPE") == codes::kGreenDeal &&
         store.Vcodid(generalPosition, "B-COUNTRY") == kInScotland;
}

double PowerFactorSaving(const PROJECTTables& tables, const BOC& store, int generalPosition) {
  return tables.Value("tPOWER_FACTOR", 1, store.Vcodid(generalPosition, "ELEC-POWER-FACTOR"));
}

// A list holding just 5 gives twelve 5s; an empty one goes on to ReadMonthly.
Monthly ReadMonths(const BOC& store, int i, KeyName K) {
  const std::span<const double> list = store.Value(i, K).Numbers();
  if (list.size() == 1) {
    Monthly months;
    months.fill(list.front());
    return months;
  }
  return ReadMonthly(store, i, K);
}

// Scales a local copy, so repeated calls do not compound the factor.
Monthly ReadMonthsTimes(const BOC& store, int i, KeyName K, double factor) {
  Monthly months = ReadMonths(store, i, K);
  for (double& v : months) v *= factor;
  return months;
}

// Halves round away from zero: 2.5 gives "3", -2.5 gives "-3".
std::string WholeNumberText(double value) {
  // Store positions and ratings stay far inside the range of a long long.
  return std::to_string(static_cast<long long>(std::llround(value)));
}

}  // namespace totals
