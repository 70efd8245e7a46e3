// Small buildings for the heat-balance tests: loaded from text with the shipped libraries, one
// zone picked out, keyword values set by hand where a test fixes what earlier steps would have
// stored, and monthly lists read back as numbers.
#pragma once

#include "project/project_test_support.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/auxiliar.h"
#include "model/monthly_values.h"

namespace heat_balance_testing {

using project_testing::Libraries;
using project_testing::Shipped;

inline constexpr std::array<double, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// "{ v, v, ... }" of twelve equal values.
inline std::string Every(double v) {
  Monthly m;
  m.fill(v);
  return MonthlyText(m);
}

inline std::string List(const Monthly& m) { return MonthlyText(m); }

// A building of one radiator system and the zones, walls and other objects the caller gives;
// the general object's lines first.
inline std::string Building(const std::string& generalLines, const std::string& body,
                            const std::string& systemLines = "") {
  return project_testing::Preamble(generalLines) + project_testing::HvacSystem("System", systemLines) + body;
}

// A loaded building with its first system's first zone at hand.
class Fixture {
 public:
  Fixture(const testing_support::QuietLog& log, const std::string& text) : loaded_(project_testing::LoadText(log, text)) {
    EXPECT_FALSE(loaded_.stopped) << log.Console();
  }
  bool Loaded() const { return !loaded_.stopped; }
  PROJECT& Project() { return *loaded_.project; }
  BOC& Store() { return loaded_.project->inputStore; }
  HVAC& System(size_t i = 0) { return loaded_.project->hvacs.at(i); }
  ZONE& Zone(size_t i = 0) { return System().zones.at(i); }
  int General() { return loaded_.project->generalPos; }

  void Set(int i, const std::string& keyword, const std::string& text) { Store().ModKey(i, keyword, text); }
  void Set(int i, const std::string& keyword, double value) { Set(i, keyword, num2string(value, -1)); }
  double Num(int i, const std::string& keyword) { return Store().Vnum(i, keyword); }
  Monthly Months(int i, const std::string& keyword) { return ReadMonthly(Store(), i, keyword); }
  std::string Text(int i, const std::string& keyword) { return Store().Vtext(i, keyword); }

  // Every keyword the store holds for the zone, as text, for calculate-twice comparisons.
  std::vector<std::string> Snapshot(int i) {
    std::vector<std::string> out;
    Store().Object(i).ForEachByName(
        [&](const std::string& name, const KeywordValue& value) { out.push_back(name + " = " + value.Text()); });
    return out;
  }

  // Runs f(defaults, tables, store) with the shipped libraries.
  template <typename F>
  void Run(F f) {
    Libraries& l = Shipped();
    f(l.defaults, l.tables, Store());
  }

 private:
  project_testing::Loaded loaded_;
};

// The heat-balance steps of the zone calculation in its order, without the steps of the other
// parts of the calculation (walls, lighting, pumps, hot water, guide values), so that a test fixes
// what those would have stored by hand; the intermittency steps run as the general object asks.
inline void HeatBalance(Fixture& f, ZONE& z) {
  f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) {
    z.fVENT_ZONE_HVAC(d, t, s);
    z.fU_V_M(d, t, s);
    z.fH_TR_TM_2013(d, t, s);
    z.fH_TR(d, t, s);
    z.fCM(d, t, s);
    z.fH_VENT_HEAT(d, t, s);
    z.fTAU_HEAT(d, t, s);
    z.fHEAT_QUASI_CONTINUOUS(d, t, s);
    z.fH_VENT_COOL(d, t, s);
    z.fQ_TR_HEAT(d, t, s);
    z.fQ_TR_COOL(d, t, s);
    z.fQ_VENT_HEAT(d, t, s);
    z.fQ_I(d, t, s);
    z.fQ_SUN(d, t, s);
    z.fQ_SC(d, t, s);
    z.fQ_VENT_COOL(d, t, s);
    z.fR_B_HEAT(d, t, s);
    z.fTAU_COOL(d, t, s);
    z.fR_B_COOL(d, t, s);
    z.fQ_GAIN_HEAT(d, t, s);
    z.fQ_GAIN_COOL(d, t, s);
    z.fQ_LOSS_COOL(d, t, s);
    z.fQ_DEM_HEAT_ROOM(d, t, s);
    if (s.Vcodid(z.generalPosition, "INTERMIT-CALC") == 2) z.fHEAT_INTERMITTANCE(d, t, s);
    z.fQ_DEM_COOL_ROOM(d, t, s);
    if (s.Vcodid(z.generalPosition, "INTERMIT-CALC") == 2) z.fCOOL_INTERMITTANCE(d, t, s);
  });
}

// Row 1, columns 1 to 12 of a shipped table (days, outdoor temperatures).
inline Monthly TableRow(const std::string& name) {
  Monthly row;
  for (int m = 0; m < 12; ++m) row[static_cast<size_t>(m)] = Shipped().tables.Value(name, 1, m + 1);
  return row;
}

// Relative closeness for values stored with six significant digits.
inline ::testing::AssertionResult Near6(double expected, double actual) {
  const double tolerance = 1e-5 * std::max(1.0, std::fabs(expected));
  if (std::fabs(expected - actual) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected " << expected << ", got " << actual;
}

}  // namespace heat_balance_testing
