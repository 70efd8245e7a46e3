// Comparison buildings in tests: an input file loaded and calculated as the actual building, its
// comparison file generated under a notional case and read back as a building of its own.
#pragma once

#include "project/project.h"
#include "engine/tolv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/runstop.h"
#include "test_support.h"

namespace comparison_testing {

inline std::string DataFile(const std::string& relative) { return std::string(TOLV_DATA_DIR) + "/" + relative; }
inline std::string Definitions() { return DataFile("csv/tolv.csv"); }
inline std::string Example(const std::string& name) { return std::string(TOLV_SOURCE_DIR) + "/examples/" + name; }

// The four shipped libraries, loaded once per test program.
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

// The input file copied into the scratch folder under `name`, loaded and calculated as the actual
// building.
inline std::unique_ptr<PROJECT> CalculatedActual(const testing_support::QuietLog& log, const std::string& source,
                                                 const std::string& name) {
  const std::string path = log.Scratch().File(name);
  std::filesystem::copy_file(source, path, std::filesystem::copy_options::overwrite_existing);
  Libraries& l = Shipped();
  auto actual = std::make_unique<PROJECT>();
  actual->Init(Definitions(), path, l.defaults, l.tables, l.activityDb, l.hvgTables, "NORMAL");
  actual->Calc(l.defaults, l.tables, l.hvgTables);
  return actual;
}

// The comparison file of the actual building under the notional case, written to `path`: by the
// current method for cases 9 and above, by the older method for 1 to 3, as the run steps do.
inline void Generate(PROJECT& actual, int notionalCase, const std::string& path) {
  Libraries& l = Shipped();
  actual.SetNotCase(notionalCase);
  if (notionalCase >= 9) {
    actual.Notional2013(path, Definitions(), l.defaults, l.tables);
    actual.currentNotionalStore.ClearObjects();
  } else {
    actual.Notional(path, Definitions(), l.defaults, l.tables);
    actual.olderNotionalStore.ClearObjects();
  }
}

// A comparison file read back as the run steps read it, with its notional case.
inline std::unique_ptr<PROJECT> Reloaded(const std::string& path, int notionalCase, const std::string& coolMode = "NORMAL",
                                         const std::string& buildingCase = "NOT") {
  Libraries& l = Shipped();
  auto comparison = std::make_unique<PROJECT>();
  comparison->Init(Definitions(), path, l.defaults, l.tables, l.activityDb, l.hvgTables, coolMode, buildingCase);
  comparison->SetNotCase(notionalCase);
  return comparison;
}

// The file's text with its date line masked.
inline std::string WithoutDate(std::string text) {
  const size_t at = text.find("$ Date ");
  if (at == std::string::npos) return text;
  const size_t end = text.find('\n', at);
  return text.replace(at, end - at, "$ Date <masked>\r");
}

// The position of the object named `name` in the store (a failure, and 0, when there is none).
inline int Find(const BOC& store, const std::string& name) {
  for (int i = 0; i < store.ObjectCount(); ++i) {
    if (store.Object(i).name == name) return i;
  }
  ADD_FAILURE() << "no object " << name;
  return 0;
}

// True when the store holds an object of that name.
inline bool Holds(const BOC& store, const std::string& name) {
  for (int i = 0; i < store.ObjectCount(); ++i) {
    if (store.Object(i).name == name) return true;
  }
  return false;
}

// The example's text with each `from` replaced by its `to` (each must be there), as an input of
// the scratch folder; returns its path.
inline std::string Variant(const testing_support::QuietLog& log, const std::string& example,
                           const std::vector<std::pair<std::string, std::string>>& edits, const std::string& name) {
  std::string text = testing_support::ReadBytes(Example(example));
  for (const auto& [from, to] : edits) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  }
  const std::string path = log.Scratch().File("source_" + name);
  testing_support::WriteBytes(path, text);
  return path;
}

// The comparison building of the input under the notional case, read back; the calculated
// actual building is handed out when asked for.
inline std::unique_ptr<PROJECT> ComparisonOf(const testing_support::QuietLog& log, const std::string& source,
                                             const std::string& name, int nc,
                                             std::unique_ptr<PROJECT>* actualOut = nullptr) {
  auto actual = CalculatedActual(log, source, name);
  const std::string path = log.Scratch().File("case" + std::to_string(nc) + "_" + name);
  Generate(*actual, nc, path);
  auto comparison = Reloaded(path, nc);
  if (actualOut != nullptr) *actualOut = std::move(actual);
  return comparison;
}

// A whole run of the engine in-process, as the process entry runs it, on the input text written
// as `name` into the scratch folder, through an ini file naming the shipped library folder.
struct RunOutcome {
  int status = -1;
  std::vector<std::string> steps;  // the branch's steps, as the controller recorded them
  std::string log;                 // what the run said on the console
  std::string message;             // the stop's message, when the run stopped
  std::unique_ptr<TOLV> controller;
};

inline RunOutcome RunInput(const testing_support::QuietLog& log, const std::string& text, const std::string& name) {
  testing_support::WriteBytes(log.Scratch().File(name), text);
  const std::string ini = log.Scratch().File(name + ".ini");
  testing_support::WriteBytes(ini, std::string(TOLV_DATA_DIR) + "/\n" + log.Scratch().File(name) + "\n" +
                                       log.Scratch().File("") + "\n");
  std::vector<std::string> arguments = {"tolv", "/I", ini};
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  RunOutcome outcome;
  outcome.controller = std::make_unique<TOLV>();
  // The tests inspect the buildings and libraries of the finished run.
  outcome.controller->releaseBuildingsWhenDone = false;
  const size_t before = log.Console().size();
  try {
    outcome.status = outcome.controller->Run(3, argv.data());
  } catch (const RunStop& stop) {
    outcome.status = stop.status();
    outcome.message = stop.what();
  }
  outcome.steps = outcome.controller->stepsRun;
  outcome.log = log.Console().substr(before);
  return outcome;
}

// Every library lookup of the run that found nothing.
inline long MissedLookups(const TOLV& run) {
  return run.defaults.MissingLookups() + run.tables.MissingLookups() + run.hvgTables.MissingLookups() +
         run.activityTables.MissingLookups();
}

}  // namespace comparison_testing
