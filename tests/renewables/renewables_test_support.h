// Tests of on-site generation: buildings loaded from text with the shipped definition file, and
// small libraries of the test's own whose round figures make the expected results computable by
// hand.
#pragma once

#include "project/project_test_support.h"

#include <cstdio>
#include <string>
#include <vector>

#include "model/monthly_values.h"

namespace renewables_testing {

using project_testing::Libraries;
using project_testing::Loaded;
using project_testing::LoadText;
using project_testing::Preamble;
using project_testing::Shipped;
using testing_support::QuietLog;

inline std::string Exact(double x) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", x);
  return text;
}

// A table library (tables) or defaults library written into the scratch folder and loaded.
class LibraryText {
 public:
  // A numeric table of rows x columns, row-major.
  LibraryText& Table(const std::string& name, int rows, int columns, const std::vector<double>& cells) {
    text_ += "1 " + std::to_string(tables_++) + " " + name + " " + std::to_string(rows) + " " +
             std::to_string(columns);
    for (double c : cells) text_ += " " + Exact(c);
    text_ += "\r\n";
    return *this;
  }
  // A table of rows x columns with every cell the same.
  LibraryText& Filled(const std::string& name, int rows, int columns, double value) {
    return Table(name, rows, columns, std::vector<double>(static_cast<size_t>(rows * columns), value));
  }
  // A monthly table: one row, January first.
  LibraryText& Months(const std::string& name, const Monthly& values) {
    return Table(name, 1, 12, std::vector<double>(values.begin(), values.end()));
  }
  LibraryText& Default(const std::string& name, double value) {
    text_ += "1 " + std::to_string(defaults_++) + " " + name + " " + Exact(value) + "\r\n";
    return *this;
  }

  void Load(const QuietLog& log, const std::string& file, PROJECTTables& into) const {
    into.Init(Write(log, file));
  }
  void Load(const QuietLog& log, const std::string& file, PROJECTDefaults& into) const {
    into.Init(Write(log, file));
  }

 private:
  std::string Write(const QuietLog& log, const std::string& file) const {
    const std::string path = log.Scratch().File(file);
    testing_support::WriteBytes(path, text_);
    return path;
  }
  std::string text_;
  int tables_ = 0;
  int defaults_ = 0;
};

inline Monthly Same(double value) {
  Monthly m;
  m.fill(value);
  return m;
}

inline Monthly MonthsOf(const BOC& store, int position, const char* keyword) {
  return ReadMonthly(store, position, keyword);
}

inline double YearOf(const Monthly& values) {
  double sum = 0;
  for (double v : values) sum += v;
  return sum;
}

// The store position of the object of that name.
inline int PositionOf(const BOC& store, const std::string& name) {
  for (int i = 0; i < store.ObjectCount(); ++i) {
    if (store.Object(i).name == name) return i;
  }
  ADD_FAILURE() << "no object named " << name;
  return -1;
}

// Expects two numbers to agree to the six significant digits in which the store keeps them.
#define EXPECT_SIX_DIGITS(actual, expected) EXPECT_EQ(NumberText(actual), NumberText(expected))

}  // namespace renewables_testing
