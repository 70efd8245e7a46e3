// Buildings for the zone and HVAC set-up and driver tests: input texts assembled from small
// parts, loaded with the shipped definition file and libraries, set up again and calculated.
#pragma once

#include "project/project_test_support.h"

#include <string>
#include <utility>
#include <vector>

namespace zones_testing {

using project_testing::Loaded;
using project_testing::LoadAs;
using project_testing::LoadText;
using project_testing::Shipped;
using testing_support::QuietLog;

// Keyword lines of an object in order; a later entry of the same keyword replaces the earlier,
// and an entry with an empty value (kLeftOut) takes the keyword out.
using Keywords = std::vector<std::pair<std::string, std::string>>;
inline const std::string kLeftOut;

inline Keywords Merge(Keywords base, const Keywords& overrides) {
  for (const auto& [k, v] : overrides) {
    bool replaced = false;
    for (auto& entry : base) {
      if (entry.first == k) {
        entry.second = v;
        replaced = true;
      }
    }
    if (!replaced) base.emplace_back(k, v);
  }
  std::erase_if(base, [](const auto& entry) { return entry.second.empty(); });
  return base;
}

inline std::string Object(const std::string& name, const std::string& className, const Keywords& keywords = {}) {
  std::string text = "\"" + name + "\" = " + className + "\n";
  for (const auto& [k, v] : keywords) text += "   " + k + " = " + v + "\n";
  return text + "   ..\n";
}

inline std::string Preamble(const Keywords& general = {}, const Keywords& compliance = {}) {
  return Object("Building", "GENERAL", general) + Object("Compliance", "COMPLIANCE", compliance);
}

// A gas boiler with radiators: heating only.
inline std::string Radiators(const std::string& name, const Keywords& overrides = {}) {
  return Object(name, "HVAC-SYSTEM",
                Merge({{"TYPE", "Central heating using water: radiators"},
                       {"HEAT-SOURCE", "LTHW boiler"},
                       {"FUEL-TYPE", "Natural Gas"},
                       {"HEAT-SSEFF", "0.89"},
                       {"HEAT-GEN-SEFF", "0.92"}},
                      overrides));
}

// Single-duct variable air volume: heating, cooling and mechanical ventilation.
inline std::string AirConditioning(const std::string& name, const Keywords& overrides = {}) {
  return Object(name, "HVAC-SYSTEM",
                Merge({{"TYPE", "Single-duct VAV"},
                       {"HEAT-SOURCE", "LTHW boiler"},
                       {"FUEL-TYPE", "Natural Gas"},
                       {"HEAT-SSEFF", "0.85"},
                       {"HEAT-GEN-SEFF", "0.92"},
                       {"COOL-SSEER", "3.2"}},
                      overrides));
}

inline std::string HotWater(const std::string& name, const Keywords& overrides = {}) {
  return Object(name, "DHW-GENERATOR",
                Merge({{"HEAT-GEN-TYPE", "Stand-alone water heater"}, {"FUEL-TYPE", "Natural Gas"}, {"DHW-GEN-SEFF", "0.9"}},
                      overrides));
}

// A zone of 100 m2 served by "Water heater", by default an open-plan office (activity 2).
inline std::string Zone(const std::string& name, const Keywords& overrides = {}) {
  return Object(name, "ZONE",
                Merge({{"AREA", "100"}, {"HEIGHT", "3"}, {"ACTIVITY", "2"}, {"DHW-GENERATOR", "\"Water heater\""}},
                      overrides));
}

// The five bivalent lists of one secondary source (or several, given as list texts).
inline Keywords Bivalent(const std::string& sources, const std::string& fuels, const std::string& sourceEfficiencies,
                         const std::string& generatorEfficiencies, const std::string& loads) {
  return {{"BH-HEAT-SOURCE", "( " + sources + " )"},
          {"BH-FUEL-TYPE", "( " + fuels + " )"},
          {"BH-HEAT-SSEFF", "( " + sourceEfficiencies + " )"},
          {"BH-HEAT-GEN-SEFF", "( " + generatorEfficiencies + " )"},
          {"BH-LOAD", "( " + loads + " )"}};
}

inline Keywords operator+(Keywords a, const Keywords& b) { return Merge(std::move(a), b); }

inline void Calculate(const Loaded& l) {
  project_testing::Libraries& libraries = Shipped();
  l.project->Calc(libraries.defaults, libraries.tables, libraries.hvgTables);
}

inline void SetUpAgain(const Loaded& l) {
  project_testing::Libraries& libraries = Shipped();
  l.project->SetUpAgain(libraries.defaults, libraries.tables, libraries.activityDb, libraries.hvgTables);
}

// The store position of the object of that class and name; -1 when there is none.
inline int PositionOf(const BOC& store, const std::string& className, const std::string& name) {
  for (int i = 0; i < store.ObjectCount(); ++i) {
    if (store.Object(i).ClassName() == className && store.Object(i).name == name) return i;
  }
  return -1;
}

// Every keyword text of every object, so that two states of a store can be compared whole.
inline std::vector<std::string> Snapshot(const BOC& store) {
  std::vector<std::string> all;
  for (int i = 0; i < store.ObjectCount(); ++i) {
    store.Object(i).ForEachByName([&](const std::string& keyword, const KeywordValue& v) {
      all.push_back(std::to_string(i) + " " + keyword + " = " + v.Text());
    });
  }
  return all;
}

// The run log file as text, its CR LF line ends read as LF.
inline std::string LogFileText(const QuietLog& log) {
  std::string text = testing_support::ReadBytes(log.Scratch().File("TOLV.log"));
  std::string lf;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lf += text[i];
  }
  return lf;
}

// How often a text occurs in another.
inline size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace zones_testing
