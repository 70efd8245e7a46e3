// Recommendation lists: the value of a recommendation code keyword ("EPC-H1", ...) on the
// recommendation-project object, an HVAC system or a hot-water generator. Positions: 0 the
// source (1 a user's "OUT", 3 a user's "IN", 4 calculated), 1 and 2 the energy and CO2 impact
// classes, 3 the payback, 4 the CO2-saving-per-pound class, 5 (a user's lists only) the store
// position of the user recommendation. A rating slot holding -1 or 0 is still open.
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "core/boc.h"
#include "library/PROJECTLibraryTab.h"
#include "model/building_totals_rules.h"
#include "model/monthly_values.h"
#include "project/project.h"
#include "scenarios/recommendation_rules.h"

namespace {

constexpr size_t kCalculatedListSize = 5;
constexpr size_t kUserListSize = 6;

bool OpenSlot(double value) { return value == -1 || value == 0; }

}  // namespace

namespace recommendations {

void RecordRecommendation(BOC& store, int position, std::string_view code, int energyImpact, int co2Impact,
                          double payback, int saving) {
  std::vector<double> list = store.Vlnum(position, code);
  // The keyword's default is a list of one element. The input may give a code keyword a list of
  // its own that is shorter than a rated list: it is filled up with open slots, so that the
  // measure is rated as on the default.
  if (list.size() < kCalculatedListSize) list.resize(kCalculatedListSize, 0.0);
  if (list[0] == kUserOut) return;
  const double rated[] = {static_cast<double>(energyImpact), static_cast<double>(co2Impact), payback,
                          static_cast<double>(saving)};
  for (size_t k = 1; k < kCalculatedListSize; ++k) {
    if (OpenSlot(list[k])) list[k] = rated[k - 1];
  }
  const bool userList = list.size() == kUserListSize;
  if (!userList) list[0] = kCalculatedIn;
  std::string text = "{ ";
  for (size_t k = 0; k < kCalculatedListSize; ++k) {
    if (k > 0) text += ", ";
    text += NumberText(list[k]);
  }
  if (userList) text += ", " + totals::WholeNumberText(std::trunc(list[kCalculatedListSize]));
  text += " }";
  store.ModKey(position, code, text);
}

}  // namespace recommendations

void PROJECT::Write_Rec_Keyword(const PROJECTDefaults&, const PROJECTTables&, std::string code, int energyImpact,
                                int co2Impact, double payback, int saving) {
  recommendations::RecordRecommendation(inputStore, recProjectPos, code, energyImpact, co2Impact, payback, saving);
}

void HVAC::Write_Rec_Keyword(const PROJECTDefaults&, const PROJECTTables&, BOC& store, std::string code,
                             int energyImpact, int co2Impact, double payback, int saving) {
  recommendations::RecordRecommendation(store, position, code, energyImpact, co2Impact, payback, saving);
}

void DHW_GENERATOR::Write_Rec_Keyword(const PROJECTDefaults&, const PROJECTTables&, BOC& store, std::string code,
                                      int energyImpact, int co2Impact, double payback, int saving) {
  recommendations::RecordRecommendation(store, position, code, energyImpact, co2Impact, payback, saving);
}

void PROJECT::fLNUM_CHECK(const PROJECTDefaults&, const PROJECTTables& tables, const BOC& store) const {
  auto listCodes = [&](const char* table, int position) {
    const int rows = tables.nRows(table);
    for (int row = 1; row <= rows; ++row) std::cout << store.Vtext(position, tables.TValue(table, row, 1)) << '\n';
  };
  std::cout << "\n\nREC-PROJECT LNUMs:\n";
  listCodes("tREC_Key_PROJECT", recProjectPos);
  std::cout << "\n\nHVAC LNUMs:\n";
  for (const HVAC& hvac : hvacs) listCodes("tREC_Key_HVAC", hvac.position);
  std::cout << "\n\nDHW LNUMs:\n";
  for (const DHW_GENERATOR& generator : dhwGenerators) listCodes("tREC_Key_DHW", generator.position);
}
