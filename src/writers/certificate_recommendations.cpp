// The recommendation blocks of the certificate input file: the recommendation-project block with
// the building's performance classes and CO2 shares ("=" in column 30), one block per rated
// recommendation list of the building, of its HVAC systems and of its hot-water generators, and
// one block per free-text user recommendation ("=" in column 24). A list holds the source, the
// energy and CO2 impact classes, the payback, the CO2-saving-per-pound class and, for a list that
// a user recommendation started, the store position of that recommendation.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/boc.h"
#include "core/runstop.h"
#include "library/PROJECTLibraryTab.h"
#include "project/project.h"
#include "writers/sibling_file.h"

namespace {

// Sources of a recommendation list (element 0).
constexpr int kRecUserOut = 1;
constexpr int kRecCalculatedOut = 2;
constexpr int kRecUserIn = 3;
constexpr size_t kRecUserObjectElement = 5;
constexpr size_t kRecRatedListSize = 5;  // a shorter list was never rated
constexpr double kRecNoPayback = -5555;
constexpr int kRecLastUserClass = 3;     // a user recommendation's classes 1 to 3; 4 is "CALC"

std::string_view ImpactClass(int n) { return n == 2 ? "MEDIUM" : n == 3 ? "LOW" : "HIGH"; }
std::string_view SavingClass(int n) { return n == 2 ? "FAIR" : n == 3 ? "POOR" : "GOOD"; }

int Element(const std::vector<double>& list, size_t k) { return static_cast<int>(std::trunc(list[k])); }

// The user recommendation that a list names. Only a user recommendation object may be named: any
// other position would read keywords of an object of another class.
int NamedUserRecommendation(const BOC& store, int owner, std::string_view code, const std::vector<double>& list) {
  const std::string where = "[" + store.Object(owner).name + "] " + std::string(code);
  if (list.size() <= kRecUserObjectElement) {
    StopRun("ERROR: " + where + " is a user recommendation's list without the recommendation's position\n");
  }
  const int position = Element(list, kRecUserObjectElement);
  if (position < 0 || position >= store.ObjectCount() || store.Object(position).ClassName() != "REC-USER") {
    StopRun("ERROR: " + where + " names object position " + std::to_string(position) +
            ", which is not a user recommendation\n");
  }
  return position;
}

std::string_view UserOrCalculated(const BOC& store, int u, std::string_view keyword) {
  return store.Vcodid(u, keyword) <= kRecLastUserClass ? "USER" : "CALC";
}

void CoreLines(writers::BlockText& out, const BOC& store, int owner, std::string_view code,
               const std::vector<double>& list) {
  const int source = Element(list, 0);
  out.Key("  REC-SOURCE           = ", source == kRecUserOut          ? "USER-OUT"
                                       : source == kRecCalculatedOut ? "CALC-OUT"
                                       : source == kRecUserIn        ? "USER-IN"
                                                                     : "CALC-IN");
  out.Key("  ENERGY-IMPACT        = ", ImpactClass(Element(list, 1)));
  out.Key("  CO2-IMPACT           = ", ImpactClass(Element(list, 2)));
  if (list[3] != kRecNoPayback) out.Number("  PAY-BACK-NUM         = ", list[3]);
  out.Key("  CO2-SAVE-POUND       = ", SavingClass(Element(list, 4)));
  if (source == kRecUserOut || source == kRecUserIn) {
    const int u = NamedUserRecommendation(store, owner, code, list);
    out.Key("  REC-COMMENT          = ", store.Vtext(u, "REC-COMMENT"));
    out.Key("  ENERGY-IMPACT-SC     = ", UserOrCalculated(store, u, "ENERGY-IMPACT"));
    out.Key("  CO2-IMPACT-SC        = ", UserOrCalculated(store, u, "CO2-IMPACT"));
    out.Key("  PAY-BACK-SC          = ", store.Vcod(u, "PAY-BACK-SC"));
    out.Key("  CO2-SAVE-POUND-SC    = ", UserOrCalculated(store, u, "CO2-SAVE-POUND"));
  } else {
    out.Line("  ENERGY-IMPACT-SC     = CALC");
    out.Line("  CO2-IMPACT-SC        = CALC");
    out.Line("  PAY-BACK-SC          = CALC");
    out.Line("  CO2-SAVE-POUND-SC    = CALC");
  }
}

// The blocks of one key table's codes on one object; `systemName` is the infix of the block
// names ("HVAC-" for a system) and `referenced` adds the lines that name the object.
void RecommendationBlocks(writers::BlockText& out, const PROJECTTables& tables, const BOC& store, int owner,
                          std::string_view table, std::string_view infix, bool referenced) {
  const int rows = tables.nRows(table);
  for (int row = 1; row <= rows; ++row) {
    const std::string code = tables.TValue(table, row, 1);
    const std::vector<double> list = store.Vlnum(owner, code);
    if (list.size() < kRecRatedListSize || list[0] == kRecCalculatedOut) continue;
    out.Header("REC-" + std::string(infix) + code, "RECOMMENDATION");
    out.Key("  CATEGORY             = ", tables.TValue(table, row, 2));
    out.Key("  CODE                 = ", code);
    CoreLines(out, store, owner, code, list);
    if (referenced) {
      out.Key("  REF-OBJECT-TYPE      = ", store.Object(owner).ClassName());
      out.Key("  REF-OBJECT           = ", store.Object(owner).name);
      out.Whole("  REF-OBJ-IVREN-ID     = ", static_cast<long long>(std::trunc(store.Vnum(owner, "IVREN-ID"))));
    }
    out.Close();
  }
}

}  // namespace

std::string PROJECT::fINIT_REC_PROJECT(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  const int r = recProjectPos;
  writers::BlockText out;
  out.Header("EPC-REC-PROJECT", "REC-PROJECT");
  static constexpr std::string_view kClasses[][2] = {
      {"  PERF-DHW-ENERGY            = ", "PERF-DHW-ENERGY"},
      {"  PERF-DHW-CO2               = ", "PERF-DHW-CO2"},
      {"  PERF-DHW-SYSTEM-ENERGY     = ", "PERF-DHW-SYSTEM-ENERGY"},
      {"  PERF-DHW-SYSTEM-CO2        = ", "PERF-DHW-SYSTEM-CO2"},
      {"  DHW-PERCENT-CO2            = ", "DHW-PERCENT-CO2"},
      {"  PERF-HEAT-ENERGY           = ", "PERF-HEAT-ENERGY"},
      {"  PERF-HEAT-CO2              = ", "PERF-HEAT-CO2"},
      {"  PERF-HEAT-SYSTEM-ENERGY    = ", "PERF-HEAT-SYSTEM-ENERGY"},
      {"  PERF-HEAT-SYSTEM-CO2       = ", "PERF-HEAT-SYSTEM-CO2"},
      {"  HEAT-PERCENT-CO2           = ", "HEAT-PERCENT-CO2"},
      {"  PERF-COOL-ENERGY           = ", "PERF-COOL-ENERGY"},
      {"  PERF-COOL-CO2              = ", "PERF-COOL-CO2"},
      {"  PERF-COOL-SYSTEM-ENERGY    = ", "PERF-COOL-SYSTEM-ENERGY"},
      {"  PERF-COOL-SYSTEM-CO2       = ", "PERF-COOL-SYSTEM-CO2"},
      {"  COOL-PERCENT-CO2           = ", "COOL-PERCENT-CO2"},
      {"  PERF-LIGHT-SYSTEM-ENERGY   = ", "PERF-LIGHT-SYSTEM-ENERGY"},
      {"  PERF-LIGHT-SYSTEM-CO2      = ", "PERF-LIGHT-SYSTEM-CO2"},
      {"  LIGHT-PERCENT-CO2          = ", "LIGHT-PERCENT-CO2"},
      {"  PERF-AUX-SYSTEM-ENERGY     = ", "PERF-AUX-SYSTEM-ENERGY"},
      {"  PERF-AUX-SYSTEM-CO2        = ", "PERF-AUX-SYSTEM-CO2"},
      {"  AUX-PERCENT-CO2            = ", "AUX-PERCENT-CO2"},
      {"  CHP-PERCENT-CO2            = ", "CHP-PERCENT-CO2"},
  };
  for (const auto& line : kClasses) {
    // The shares are numbers, the performance classes codes.
    if (line[1].find("PERCENT") != std::string_view::npos) {
      out.Number(line[0], store.Vnum(r, line[1]));
    } else {
      out.Key(line[0], store.Vcod(r, line[1]));
    }
  }
  out.Key("  ENG-HERITAGE               = ", store.Vcod(compliancePos, "ENG-HERITAGE"));
  out.Close();
  return out.Take();
}

std::string PROJECT::fINIT_REC_QUN(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  writers::BlockText out;
  RecommendationBlocks(out, tables, store, recProjectPos, "tREC_Key_PROJECT", "", false);
  for (const HVAC& hvac : hvacs) RecommendationBlocks(out, tables, store, hvac.position, "tREC_Key_HVAC", "HVAC-", true);
  for (const DHW_GENERATOR& generator : dhwGenerators) {
    RecommendationBlocks(out, tables, store, generator.position, "tREC_Key_DHW", "", true);
  }
  return out.Take();
}

std::string PROJECT::fCORE_REC(std::vector<double> list, PROJECTDefaults&, PROJECTTables&, BOC& store) {
  writers::BlockText out;
  CoreLines(out, store, recProjectPos, "recommendation list", list);
  return out.Take();
}

std::string PROJECT::fINIT_REC_USER(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  writers::BlockText out;
  int n = 0;
  for (const REC_USER& user : userRecommendations) {
    const int u = user.position;
    const int number = n++;
    if (store.Vcod(u, "CODE") != "USER") continue;
    out.Header("REC-USER-" + std::to_string(number), "RECOMMENDATION");
    out.Key("  CATEGORY             = ", store.Vcod(u, "CATEGORY"));
    out.Line("  CODE                 = USER");
    out.Line("  REC-SOURCE           = USER-IN");
    out.Key("  REC-TEXT             = ", store.Vtext(u, "REC-TEXT"));
    out.Key("  REC-COMMENT          = ", store.Vtext(u, "REC-COMMENT"));
    // A free-text recommendation has no calculated class: "CALC" (code 4) reads as the lowest.
    constexpr int kCalculatedClass = 4;
    auto userClass = [&](std::string_view keyword, std::string_view lowest) {
      return store.Vcodid(u, keyword) == kCalculatedClass ? std::string(lowest) : store.Vcod(u, keyword);
    };
    out.Key("  ENERGY-IMPACT        = ", userClass("ENERGY-IMPACT", "LOW"));
    out.Line("  ENERGY-IMPACT-SC     = USER");
    out.Key("  CO2-IMPACT           = ", userClass("CO2-IMPACT", "LOW"));
    out.Line("  CO2-IMPACT-SC        = USER");
    const double payback = store.Vnum(u, "PAY-BACK-NUM");
    if (payback != kRecNoPayback) out.Number("  PAY-BACK-NUM         = ", payback);
    out.Key("  PAY-BACK             = ", store.Vcod(u, "PAY-BACK"));
    out.Line("  PAY-BACK-SC          = USER");
    out.Key("  CO2-SAVE-POUND       = ", userClass("CO2-SAVE-POUND", "POOR"));
    out.Line("  CO2-SAVE-POUND-SC    = USER");
    if (store.Vcod(u, "REF-OBJECT-TYPE") != "WHOLE-BUILDING") {
      out.Key("  REF-OBJECT-TYPE      = ", store.Vcod(u, "REF-OBJECT-TYPE"));
      out.Key("  REF-OBJECT           = ", store.Vref(u, "REF-OBJECT"));
    }
    out.Close();
  }
  return out.Take();
}
