// Small hot-water buildings for the tests: input texts of generators, showers and solar systems,
// the zone values that the zone steps leave for the generators (hand-set here, so that these
// tests depend on no other subsystem), and readers of the generator's results.
#pragma once

#include "project/project_test_support.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/auxiliar.h"
#include "model/monthly_values.h"

namespace hotwater_testing {

using project_testing::Libraries;
using project_testing::Loaded;
using project_testing::LoadText;
using project_testing::Preamble;
using project_testing::Shipped;
using testing_support::QuietLog;

inline Monthly Months(double v) {
  Monthly m;
  m.fill(v);
  return m;
}

// A heating-only system (radiators) and a system that cools (fan coils).
inline std::string HeatingSystem(const std::string& name) { return project_testing::HvacSystem(name); }
inline std::string CoolingSystem(const std::string& name) {
  return "\"" + name +
         "\" = HVAC-SYSTEM\n   TYPE = Fan coil systems\n   HEAT-SOURCE = LTHW boiler\n   FUEL-TYPE = Natural Gas\n"
         "   HEAT-SSEFF = 0.89\n   HEAT-GEN-SEFF = 0.92\n   COOL-SSEER = 3\n   ..\n";
}

// A zone of the open-plan office activity with the given area, naming the generator when one
// is given.
inline std::string ZoneOf(const std::string& name, double area, const std::string& generator,
                          const std::string& lines = "") {
  std::string text = "\"" + name + "\" = ZONE\n   AREA = " + num2string(area, -1) + "\n   HEIGHT = 3\n   ACTIVITY = 2\n";
  if (!generator.empty()) text += "   DHW-GENERATOR = \"" + generator + "\"\n";
  return text + lines + "   ..\n";
}

// A gas-fired stand-alone water heater of seasonal efficiency 0.9, unless the keyword lines
// given say otherwise (of a keyword given twice the first value stands).
inline std::string Generator(const std::string& name, const std::string& lines = "") {
  return "\"" + name + "\" = DHW-GENERATOR\n" + lines +
         "   HEAT-GEN-TYPE = Stand-alone water heater\n   FUEL-TYPE = Natural Gas\n   DHW-GEN-SEFF = 0.9\n   ..\n";
}

inline std::string Object(const std::string& name, const std::string& className, const std::string& lines) {
  return "\"" + name + "\" = " + className + "\n" + lines + "   ..\n";
}

inline int Find(const BOC& store, const std::string& name) {
  for (int i = 0; i < store.ObjectCount(); ++i) {
    if (store.Object(i).name == name) return i;
  }
  ADD_FAILURE() << "no object " << name;
  return -1;
}

// What the zone steps leave on a zone for its generator: the monthly demand and distribution
// loss (MJ) and the share drawn by showers and baths.
inline void SetZoneHotWater(BOC& store, int zone, const Monthly& demand, const Monthly& loss,
                            double showerFraction = 0) {
  WriteMonthly(store, zone, "Q-DHW", demand);
  WriteMonthly(store, zone, "DHW-DIST-LOSS", loss);
  store.ModKey(zone, "HW-SHOWER-FRACTION", num2string(showerFraction, -1));
}

// The zone's operating hours: "SYS-HEAT-T-*" (heating-only systems) or "SYS-T-*" (systems that cool).
inline void SetZoneHours(BOC& store, int zone, bool cooling, const Monthly& hours, double start, double end) {
  const std::string prefix = cooling ? "SYS-T-" : "SYS-HEAT-T-";
  WriteMonthly(store, zone, prefix + "HOURS", hours);
  WriteMonthly(store, zone, prefix + "START", Months(start));
  WriteMonthly(store, zone, prefix + "END", Months(end));
}

// A loaded building with its generators, ready to calculate them as the building calculation
// does once its zones are calculated.
struct Building {
  Loaded loaded;

  BOC& Store() { return loaded.project->inputStore; }
  PROJECT& Project() { return *loaded.project; }
  DHW_GENERATOR& Generator(size_t i = 0) { return loaded.project->dhwGenerators.at(i); }
  int At(const std::string& name) { return Find(Store(), name); }

  // The zone set-up marks every generator that a zone names as activated.
  void Activate(const std::string& generator) { Store().ModKey(At(generator), "ACTIVATED", "YES"); }
  void Calc(size_t i = 0) {
    Libraries& l = Shipped();
    Generator(i).Calc(l.defaults, l.tables, Store(), l.hvgTables);
  }
  void CalcAll() {
    for (size_t i = 0; i < loaded.project->dhwGenerators.size(); ++i) Calc(i);
  }
  Monthly List(const std::string& object, const std::string& keyword) {
    return ReadMonthly(Store(), At(object), keyword);
  }
  double Number(const std::string& object, const std::string& keyword) { return Store().Vnum(At(object), keyword); }
  std::string Text(const std::string& object, const std::string& keyword) { return Store().Vtext(At(object), keyword); }
};

inline Building Load(const QuietLog& log, const std::string& text) {
  Building b{LoadText(log, text)};
  EXPECT_FALSE(b.loaded.stopped) << log.Console();
  return b;
}

// Relative closeness at the store's six significant digits.
inline ::testing::Matcher<double> About(double expected, double relative = 2e-6) {
  return ::testing::DoubleNear(expected, std::max(std::fabs(expected) * relative, 1e-9));
}

inline ::testing::Matcher<const Monthly&> AllAbout(double expected, double relative = 2e-6) {
  return ::testing::Each(About(expected, relative));
}

}  // namespace hotwater_testing
