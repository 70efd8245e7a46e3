// The PDF reports in tests: the shipped examples run through the engine as a user runs them,
// a comparison building loaded and calculated beside the actual one, and the PDF tools that
// the reports' users have (poppler's pdfinfo, pdftotext and pdftoppm, and qpdf), run on the
// written files.
#pragma once

#include "project/project_test_support.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "load_support.h"

namespace pdf_testing {

using testing_support::QuietLog;

inline std::string ExamplePath(const std::string& name) { return std::string(TOLV_SOURCE_DIR) + "/examples/" + name; }

// A run of the engine on a copy of an input, its controller kept for the report steps.
struct ReportRun {
  std::unique_ptr<TOLV> controller = std::make_unique<TOLV>();
  project_testing::Run run;
  std::string stem;  // the input path without ".inp"

  PROJECT& Actual() { return controller->slots[kActualSlot]; }
  BOC& Store() { return Actual().inputStore; }
  int General() { return Actual().generalPos; }
  std::string Report() const { return stem + "_tolv.pdf"; }
  std::string DataReflection() const { return stem + "_dr.pdf"; }

  // Loads a building into a comparison slot from a copy beside the input and calculates it with
  // the run's libraries, as the comparison steps leave their buildings.
  void LoadComparison(int slot, const std::string& source, const std::string& caseName = "NOT") {
    const std::string path = stem + "_cmp" + std::to_string(slot) + ".inp";
    testing_support::WriteBytes(path, testing_support::ReadBytes(source));
    TOLV& t = *controller;
    PROJECT& p = t.slots[slot];
    p.Reset();
    p.Init(t.definitionPath, path, t.defaults, t.tables, t.activityTables, t.hvgTables, "NORMAL", caseName);
    p.Calc(t.defaults, t.tables, t.hvgTables);
  }
};

inline std::unique_ptr<ReportRun> RunInputText(const QuietLog& log, const std::string& text) {
  auto r = std::make_unique<ReportRun>();
  r->run = project_testing::RunInput(log, text, r->controller.get());
  r->stem = r->run.inputPath.substr(0, r->run.inputPath.size() - 4);
  return r;
}

inline std::unique_ptr<ReportRun> RunExample(const QuietLog& log, const std::string& example) {
  auto r = RunInputText(log, testing_support::ReadBytes(ExamplePath(example)));
  EXPECT_EQ(r->run.status, 0) << log.Console();
  return r;
}

// A command's exit status and everything it wrote.
struct Tool {
  int status = -1;
  std::string output;
};

inline Tool RunTool(const std::string& command) {
  Tool t;
  std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return t;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) t.output.append(buffer, n);
  const int status = pclose(pipe);
  t.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return t;
}

inline std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// The text of every page, in reading order as poppler lays it out.
inline std::string PdfText(const std::string& path, int page = 0) {
  const std::string pages = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
  return RunTool("pdftotext -layout" + pages + " " + Quoted(path) + " -").output;
}

// The folder in the build tree where the rendered pages of the examples' reports are left for a
// person to look at.
inline std::string PagesFolder() {
  const std::string folder = std::string(TOLV_BINARY_DIR) + "/pdf-pages";
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace pdf_testing
