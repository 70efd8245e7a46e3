// Loading whole buildings in tests: the shipped libraries once per test program, input texts
// written into the test's scratch folder (so their listing and error files land there) and
// loaded into a building project with the shipped definition file.
#pragma once

// The engine headers come before GoogleTest: their debug listings are named TEST, like
// GoogleTest's macro.
#include "project/project.h"
#include "engine/tolv.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/textfile.h"
#include "test_support.h"

namespace project_testing {

inline std::string DataFile(const std::string& relative) { return std::string(TOLV_DATA_DIR) + "/" + relative; }
inline std::string Definitions() { return DataFile("csv/tolv.csv"); }
inline std::string ExamplePath() { return std::string(TOLV_SOURCE_DIR) + "/examples/office.inp"; }

// The four shipped libraries, loaded on first use and shared by every test of the program.
struct Libraries {
  PROJECTDefaults defaults;
  PROJECTTables tables;
  PROJECTTables activityDb;
  PROJECTTables hvgTables;
};

inline Libraries& Shipped() {
  static Libraries* libraries = [] {
    auto* l = new Libraries;
    l->defaults.Init(DataFile("VARNLib/VARNlibraryDef.lib"));
    l->tables.Init(DataFile("VARNLib/VARNlibraryTab.lib"));
    l->hvgTables.Init(DataFile("VARNLib/VARNlibraryTabHVG.lib"));
    l->activityDb.Init(DataFile("VARNLib/ACTlibraryTab.lib"));
    return l;
  }();
  return *libraries;
}

// One load of an input text into a fresh project, with the stop it ended in, if any.
struct Loaded {
  std::unique_ptr<PROJECT> project = std::make_unique<PROJECT>();
  std::string inputPath;
  bool stopped = false;
  int status = 0;

  const BOC& Store() const { return project->inputStore; }
};

// How to load: the texts that the callers of the load give it.
struct LoadAs {
  std::string coolMode = "NORMAL";
  std::string buildingCase;  // empty: the short form, as for the actual building
};

inline void LoadInto(PROJECT& project, const std::string& inputPath, const LoadAs& as = {}) {
  Libraries& l = Shipped();
  project.Reset();
  if (as.buildingCase.empty()) {
    project.Init(Definitions(), inputPath, l.defaults, l.tables, l.activityDb, l.hvgTables, as.coolMode);
  } else {
    project.Init(Definitions(), inputPath, l.defaults, l.tables, l.activityDb, l.hvgTables, as.coolMode,
                 as.buildingCase);
  }
}

inline Loaded LoadText(const testing_support::QuietLog& log, const std::string& text, const LoadAs& as = {},
                       const std::string& name = "house.inp") {
  Loaded loaded;
  loaded.inputPath = log.Scratch().File(name);
  testing_support::WriteBytes(loaded.inputPath, text);
  try {
    LoadInto(*loaded.project, loaded.inputPath, as);
  } catch (const RunStop& stop) {
    loaded.stopped = true;
    loaded.status = stop.status();
  }
  return loaded;
}

inline Loaded LoadFixture(const testing_support::QuietLog& log, const std::string& name, const LoadAs& as = {}) {
  return LoadText(log, testing_support::ReadBytes(testing_support::Fixture("project/" + name)), as);
}

// The general and compliance objects that every building needs, with keyword lines of the
// caller's own inside each.
inline std::string Preamble(const std::string& generalLines = "", const std::string& complianceLines = "") {
  return "\"Building\" = GENERAL\n" + generalLines + "   ..\n\"Compliance\" = COMPLIANCE\n" + complianceLines +
         "   ..\n";
}

inline std::string HvacSystem(const std::string& name, const std::string& extraLines = "") {
  return "\"" + name +
         "\" = HVAC-SYSTEM\n   TYPE = Central heating using water: radiators\n   HEAT-SOURCE = LTHW boiler\n"
         "   FUEL-TYPE = Natural Gas\n   HEAT-SSEFF = 0.89\n   HEAT-GEN-SEFF = 0.92\n" +
         extraLines + "   ..\n";
}

inline std::string Zone(const std::string& name, const std::string& lines = "   AREA = 100\n") {
  return "\"" + name + "\" = ZONE\n" + lines + "   HEIGHT = 3\n   ACTIVITY = 2\n   ..\n";
}

// Runs the entry function in-process with an ini file in the scratch folder that points at
// the shipped library folder and at a copy of the input text; returns the exit status.
struct Run {
  int status = -1;
  std::string inputPath;
  std::string errors;  // the standard error stream
};

inline Run RunInput(const testing_support::QuietLog& log, const std::string& inputText, TOLV* controller = nullptr) {
  Run run;
  run.inputPath = log.Scratch().File("house.inp");
  testing_support::WriteBytes(run.inputPath, inputText);
  const std::string ini = log.Scratch().File("run.ini");
  testing_support::WriteBytes(ini, DataFile("") + "\n" + run.inputPath + "\n" + log.Scratch().File("") + "\n");
  std::string arguments[] = {"tolv", "/I", ini};
  char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(), nullptr};
  std::unique_ptr<TOLV> own;
  if (controller == nullptr) {
    own = std::make_unique<TOLV>();
    controller = own.get();
  }
  // The tests inspect the buildings and libraries of the finished run.
  controller->releaseBuildingsWhenDone = false;
  testing::internal::CaptureStderr();
  try {
    run.status = controller->Run(3, argv);
  } catch (const RunStop& stop) {
    run.status = stop.status();
  }
  run.errors = testing::internal::GetCapturedStderr();
  return run;
}

}  // namespace project_testing
