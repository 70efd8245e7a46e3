// Small buildings for the envelope tests: loaded against the shipped libraries or against a
// "round-figure" copy of them whose weather is constant, so that a figure can be worked out by
// hand; the envelope calculated as the building calculation runs it (net areas first, then every
// wall of every zone with what it holds); values read back by object name.
#pragma once

#include "project/project_test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "core/textfile.h"
#include "test_support.h"

namespace envelope_testing {

using project_testing::Libraries;

// The shipped libraries with a constant weather at London and a few defaults changed, so that
// hand figures stay round and a factor of 1 in the shipped data cannot hide whether it is
// applied:
//   T010_LON 100 MJ/m2 on every orientation in every month; tF_shade_LON 0.5; tVinf_LON 4 m/s;
//   tG_Value_Adjust_LON 0.9 for vertical glazing of every orientation (shipped 0.85 to 0.9);
//   T003_LON 5 degC; tn50Q4 0.2 (so a permeability of 5 at 50 Pa leaks 1 at 4 Pa);
//   Not_Window_T_factor 0.8, Not_Rooflight_T_factor 0.7 (shipped 1);
//   Not_U_Values_HEAT at (1, 12) 0.16 (the pitched roof of notional case 12; shipped equal to the
//   flat roof) and Not_U_Values_HEAT_COOL at (3, 12) 0.17 (the heated-and-cooled wall; shipped
//   equal to heated-only).
inline Libraries& RoundFigures() {
  static Libraries* libraries = [] {
    auto* l = new Libraries;
    const std::string shippedDefaults = testing_support::ReadBytes(project_testing::DataFile("VARNLib/VARNlibraryDef.lib"));
    std::string changed;
    size_t start = 0;
    while (start < shippedDefaults.size()) {
      size_t end = shippedDefaults.find('\n', start);
      if (end == std::string::npos) end = shippedDefaults.size() - 1;
      std::string line = shippedDefaults.substr(start, end - start + 1);
      // The record keeps its number (its position among the numbers); only the value changes.
      for (const auto& [name, value] : {std::pair<std::string, std::string>{" Not_Window_T_factor ", "0.8"},
                                        {" Not_Rooflight_T_factor ", "0.7"}}) {
        const size_t at = line.find(name);
        if (line[0] != '$' && at != std::string::npos) line = line.substr(0, at + name.size()) + value + "\r\n";
      }
      changed += line;
      start = end + 1;
    }
    // Kept for the life of the test program: the library reads the file once.
    static testing_support::ScratchDir folder;
    const std::string defaultsPath = folder.File("VARNlibraryDef.lib");
    testing_support::WriteBytes(defaultsPath, changed);
    l->defaults.Init(defaultsPath);
    l->tables.Init(project_testing::DataFile("VARNLib/VARNlibraryTab.lib"));
    for (int m = 1; m <= 12; ++m) {
      for (int o = 1; o <= 9; ++o) {
        l->tables.ValueMod("T010_LON", m, o, 100);
        l->tables.ValueMod("tF_shade_LON", m, o, 0.5);
        l->tables.ValueMod("tVinf_LON", m, o, 4);
      }
      l->tables.ValueMod("T003_LON", 1, m, 5);
    }
    for (int o = 1; o <= 8; ++o) l->tables.ValueMod("tG_Value_Adjust_LON", 15, o, 0.9);
    l->tables.ValueMod("tn50Q4", 1, 1, 0.2);
    l->tables.ValueMod("Not_U_Values_HEAT", 1, 12, 0.16);
    l->tables.ValueMod("Not_U_Values_HEAT_COOL", 3, 12, 0.17);
    l->hvgTables.Init(project_testing::DataFile("VARNLib/VARNlibraryTabHVG.lib"));
    l->activityDb.Init(project_testing::DataFile("VARNLib/ACTlibraryTab.lib"));
    return l;
  }();
  return *libraries;
}

// A loaded building and the libraries it was loaded with.
struct Building {
  project_testing::Loaded loaded;
  Libraries* libraries = nullptr;

  PROJECT& Project() { return *loaded.project; }
  // What a failed load reported: the console and the input's error file.
  std::string Why(const testing_support::QuietLog& log) const {
    const std::string err = loaded.inputPath.substr(0, loaded.inputPath.size() - 4) + ".err";
    return log.Console() + "\n" + testing_support::ReadBytes(err);
  }
  BOC& Store() { return loaded.project->inputStore; }

  // Position of the object of that name (the first one); fails the test when there is none.
  int At(const std::string& name) {
    const BOC& store = Store();
    for (int i = 0; i < store.ObjectCount(); ++i) {
      if (store.Object(i).name == name) return i;
    }
    ADD_FAILURE() << "no object \"" << name << "\"";
    return 0;
  }
  double Num(const std::string& name, const std::string& keyword) { return Store().Vnum(At(name), keyword); }
  std::string Text(const std::string& name, const std::string& keyword) { return Store().Vtext(At(name), keyword); }
  std::string Code(const std::string& name, const std::string& keyword) { return Store().Vcod(At(name), keyword); }
  std::vector<double> List(const std::string& name, const std::string& keyword) {
    return Store().Vlnum(At(name), keyword);
  }
  void Set(const std::string& name, const std::string& keyword, const std::string& text) {
    Store().ModKey(At(name), keyword, text);
  }

  // The envelope as the building calculation runs it: every wall's net area, then every zone's
  // walls with their windows, doors and thermal bridges.
  void CalcEnvelope() {
    Libraries& l = *libraries;
    Project().f_WALL_netarea(l.defaults, l.tables);
    for (HVAC& hvac : Project().hvacs) {
      for (ZONE& zone : hvac.zones) {
        for (WALL& wall : zone.walls) wall.Calc(l.defaults, l.tables, Store());
      }
    }
  }

  // The set-up of walls and windows run again on the loaded records, wall by wall, as a re-run
  // of the building's set-up does.
  void SetUpAgain() {
    Libraries& l = *libraries;
    for (HVAC& hvac : Project().hvacs) {
      for (ZONE& zone : hvac.zones) {
        for (WALL& wall : zone.walls) {
          wall.Init(l.defaults, l.tables, Store());
          for (WINDOW& window : wall.windows) window.Init(l.defaults, l.tables, Store());
        }
      }
    }
  }
};

inline Building Load(const testing_support::QuietLog& log, const std::string& text, Libraries& libraries,
                     const std::string& name = "house.inp") {
  Building b;
  b.libraries = &libraries;
  b.loaded.inputPath = log.Scratch().File(name);
  testing_support::WriteBytes(b.loaded.inputPath, text);
  try {
    b.loaded.project->Reset();
    b.loaded.project->Init(project_testing::Definitions(), b.loaded.inputPath, libraries.defaults, libraries.tables,
                           libraries.activityDb, libraries.hvgTables, "NORMAL");
  } catch (const RunStop& stop) {
    b.loaded.stopped = true;
    b.loaded.status = stop.status();
  }
  return b;
}

// The general and compliance objects of a London building; `role` "ACT" or "NOT".
inline std::string Preamble(const std::string& role = "ACT", const std::string& generalLines = "") {
  return project_testing::Preamble("   WEATHER = LON\n   ACT-NOT = " + role + "\n" + generalLines,
                                   "   BR-TYPE = England\n");
}

// Data objects most buildings here use.
inline const std::string kConstructions =
    "\"Wall build-up\" = CONSTRUCTION\n   U-VALUE = 0.3\n   CM = ( 100, 60 )\n   ..\n"
    "\"Roof build-up\" = CONSTRUCTION\n   U-VALUE = 0.2\n   CM = ( 20, 10 )\n   ..\n"
    "\"Slab\" = CONSTRUCTION\n   U-VALUE = 0.25\n   U-VALUE-CORR = YES\n   CM = ( 80, 80 )\n   ..\n"
    "\"Bare slab\" = CONSTRUCTION\n   U-VALUE = 0\n   U-VALUE-CORR = YES\n   CM = ( 80, 80 )\n   ..\n"
    "\"Door leaf\" = CONSTRUCTION\n   U-VALUE = 2\n   CM = ( 10, 10 )\n   ..\n"
    "\"Glazing\" = GLASS\n   LIG-SOL-TRANS = 0.7\n   TOT-SOL-TRANS = 0.5\n   U-VALUE = 1.6\n"
    "   U-VALUE-CORR = Vertical\n   ..\n";

// A heating-only system (radiators) or one that cools (fan coils, with the cooling efficiency
// that the system's set-up requires of a cooling type).
inline std::string System(bool cools = false) {
  return std::string("\"System\" = HVAC-SYSTEM\n   TYPE = ") +
         (cools ? "Fan coil systems\n   COOL-SSEER = 3.2" : "Central heating using water: radiators") +
         "\n   HEAT-SOURCE = LTHW boiler\n   FUEL-TYPE = Natural Gas\n   HEAT-SSEFF = 0.89\n"
         "   HEAT-GEN-SEFF = 0.92\n   ..\n";
}

inline std::string Zone(const std::string& name, const std::string& lines = "") {
  return "\"" + name + "\" = ZONE\n   AREA = 100\n   HEIGHT = 3\n   ACTIVITY = 2\n   Q50-INF = 5\n" + lines + "   ..\n";
}

// One object of a class with keyword lines ("   KEY = value\n" each).
inline std::string Object(const std::string& name, const std::string& cls, const std::string& lines) {
  return "\"" + name + "\" = " + cls + "\n" + lines + "   ..\n";
}

}  // namespace envelope_testing
