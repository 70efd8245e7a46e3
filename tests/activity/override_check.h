// Checking the green-deal overrides of one activity object against the database fill of the
// same input: the values a case names must come out as it says, every other one unchanged.
#pragma once

#include <functional>

#include "activity_test_support.h"

namespace activity_testing {

using Texts = std::map<std::string, std::string, std::less<>>;
using Values = std::map<std::string, std::vector<double>, std::less<>>;

inline std::string Monthly(double v) { return ListText(Months(v)); }
inline std::string Monthly(const std::function<double(int)>& month) {
  std::vector<double> v;
  for (int m = 0; m < 12; ++m) v.push_back(month(m));
  return ListText(v);
}
inline std::string List(std::vector<double> v) {
  std::string text = "( ";
  for (size_t k = 0; k < v.size(); ++k) text += (k > 0 ? ", " : "") + num2string(v[k], -1);
  return text + " )";
}
inline std::vector<double> Twelve(double first, double rest) {
  std::vector<double> v(12, rest);
  v[0] = first;
  return v;
}

// The standard heating set-point average over a month of D days with the standard 220 system
// hours, for heating and set-back set points h and s.
inline double Average(double s, double h, int m) { return (s * (24 * kDays[m] - 220) + h * 220) / (kDays[m] * 24); }

struct Case {
  const char* what;
  Lines lines;
  Texts changed;
  bool qualified = false;  // "C-QUALIFICATIONS" Level 5, code 3
  Values database = {};    // changes to the standard activity in the database
};

// Runs the overrides of one case and compares all 56 activity values: the changed ones with the
// case, the others with the database fill of the same input outside a green-deal assessment.
inline void Check(const Case& k) {
  Lines lines = {{"ACTIVITY", "1"}};
  lines.insert(lines.end(), k.lines.begin(), k.lines.end());
  const std::string use = Object("Use", "ACTIVITY", lines);
  ActivityCase standard(Head(false, k.qualified) + use, ActivityDatabase().Add("A1", k.database));
  standard.SetUp("Use");
  ActivityCase greenDeal(Head(true, k.qualified) + use, ActivityDatabase().Add("A1", k.database));
  greenDeal.SetUp("Use");
  for (const ActivityRow& r : kActivityRows) {
    const auto it = k.changed.find(r.keyword);
    const std::string expected = it != k.changed.end() ? it->second : standard.Text("Use", r.keyword);
    EXPECT_EQ(greenDeal.Text("Use", r.keyword), expected) << k.what << ": " << r.keyword;
  }
  EXPECT_EQ(greenDeal.InputErrors(), 0u) << k.what;
  EXPECT_EQ(greenDeal.Library().general.MissingLookups(), 0) << k.what;
}

}  // namespace activity_testing
