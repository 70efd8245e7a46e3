// Buildings for the tests of the building totals and compliance values: small inputs loaded with
// the shipped libraries, the figures that the system, hot-water and generator steps would have
// left set by hand on the store and on the records, and the building-level steps run one by one.
// Tests that change factor tables load a table set of their own, since the shipped one is shared
// by every test of the program as it is by every building of a run.
#pragma once

#include "project/project_test_support.h"
#include "support/load_support.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/auxiliar.h"
#include "model/monthly_values.h"

namespace totals_testing {

using Months = std::array<double, 12>;

inline Months Same(double v) {
  Months m;
  m.fill(v);
  return m;
}

inline std::string ListText(const std::vector<double>& values) {
  std::string text = "{ ";
  for (size_t i = 0; i < values.size(); ++i) text += (i > 0 ? ", " : "") + num2string(values[i], -1);
  return text + " }";
}
inline std::string ListText(const Months& values) { return ListText(std::vector<double>(values.begin(), values.end())); }

inline double Sum(const Months& m) {
  double s = 0.0;
  for (double v : m) s += v;
  return s;
}

// Six significant digits: the precision of every value a step writes back.
inline double Tolerance(double expected) { return 2e-6 * std::abs(expected) + 1e-9; }
#define EXPECT_CLOSE(actual, expected) EXPECT_NEAR(actual, expected, totals_testing::Tolerance(expected))

// The shipped general tables loaded afresh, for a test that changes cells.
inline std::unique_ptr<PROJECTTables> FreshTables() {
  auto tables = std::make_unique<PROJECTTables>();
  tables->Init(project_testing::DataFile("VARNLib/VARNlibraryTab.lib"));
  return tables;
}

inline std::string Object(const std::string& name, const std::string& cls, const std::string& lines = "") {
  return "\"" + name + "\" = " + cls + "\n" + lines + "   ..\n";
}

// A heating system of one zone by default; `systems` and the others replace or extend it.
struct BuildingText {
  std::string general = "   WEATHER = LON\n";
  std::string compliance = "   BR-TYPE = None\n";
  std::string body = project_testing::HvacSystem("System") + project_testing::Zone("Zone");
  std::string Text() const { return project_testing::Preamble(general, compliance) + body; }
};

// Three zones over two systems: "A" and "B" of "First", "C" of "Second", for the steps that
// gather the zones of every system.
inline std::string ThreeZonesOfTwoSystems() {
  return project_testing::HvacSystem("First") + project_testing::Zone("A") + project_testing::Zone("B") +
         project_testing::HvacSystem("Second") + project_testing::Zone("C");
}

// One loaded building; its steps are called by the tests one by one.
class Building {
 public:
  explicit Building(const BuildingText& text, PROJECTTables* tables = nullptr, const std::string& name = "house.inp")
      : tables_(tables != nullptr ? tables : &project_testing::Shipped().tables) {
    project_testing::Libraries& l = project_testing::Shipped();
    path_ = log_.Scratch().File(name);
    testing_support::WriteBytes(path_, text.Text());
    try {
      project_->Init(project_testing::Definitions(), path_, l.defaults, *tables_, l.activityDb, l.hvgTables, "NORMAL");
    } catch (const RunStop&) {
      stopped_ = true;
    }
  }

  bool Stopped() const { return stopped_; }
  const testing_support::QuietLog& Log() const { return log_; }
  BOC& Store() { return project_->inputStore; }
  PROJECT& Project() { return *project_; }
  GENERAL& General() { return project_->generals.front(); }
  COMPLIANCE& ComplianceRecord() { return project_->compliances.front(); }
  int G() const { return project_->generalPos; }
  int C() const { return project_->compliancePos; }
  PROJECTDefaults& Defaults() { return project_testing::Shipped().defaults; }
  PROJECTTables& Tables() { return *tables_; }
  PROJECTTables& GeneratorTables() { return project_testing::Shipped().hvgTables; }

  // The position of the first object of the class with that name.
  int Find(const std::string& name) const {
    const BOC& s = project_->inputStore;
    for (int i = 0; i < s.ObjectCount(); ++i) {
      if (s.Object(i).name == name) return i;
    }
    ADD_FAILURE() << "no object " << name;
    return -1;
  }

  void Set(int position, const std::string& keyword, const std::string& text) {
    Store().ModKey(position, keyword, text);
    EXPECT_TRUE(Store().Diagnostics().errors.empty()) << keyword << " = " << text;
  }
  void Set(int position, const std::string& keyword, double value) { Set(position, keyword, num2string(value, -1)); }
  void Set(int position, const std::string& keyword, const Months& values) { Set(position, keyword, ListText(values)); }

  double Number(int position, const std::string& keyword) { return Store().Vnum(position, keyword); }
  Months Monthly(int position, const std::string& keyword) { return ReadMonthly(Store(), position, keyword); }
  std::vector<double> List(int position, const std::string& keyword) { return Store().Vlnum(position, keyword); }

  // The whole calculation, and the building-level steps after the generators.
  void Calc() { project_->Calc(Defaults(), Tables(), GeneratorTables()); }
  void Totals() {
    project_->fENERGY_FUEL_TYPE(Defaults(), Tables());
    General().Calc(Defaults(), Tables(), Store());
  }

 private:
  testing_support::QuietLog log_;
  PROJECTTables* tables_;
  std::unique_ptr<PROJECT> project_ = std::make_unique<PROJECT>();
  std::string path_;
  bool stopped_ = false;
};

}  // namespace totals_testing
