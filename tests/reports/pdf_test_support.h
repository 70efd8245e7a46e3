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
  // the run's libraries, as the comparison steps leave their buildings. An actual building's
  // file keeps its own building case, so that its activities are set up from the database.
  void LoadComparison(int slot, const std::string& source, const std::string& caseName = "") {
    const std::string path = stem + "_cmp" + std::to_string(slot) + ".inp";
    testing_support::WriteBytes(path, testing_support::ReadBytes(source));
    TOLV& t = *controller;
    // The branch lets the activity database go once its comparison buildings are loaded.
    t.activityTables.Init(t.activityPath);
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

namespace pdf_testing {

// Numbers of the objects that the limit building adds to the mixed example.
struct LimitCounts {
  static constexpr int kConstructions = 28;  // each named by one element or door
  static constexpr int kGlazings = 19;       // each named by one window
  static constexpr int kWaterHeaters = 10;   // the example has 2
  static constexpr int kSolarThermal = 6;    // the example has 1
  static constexpr int kShowers = 6;         // the example has 1
  static constexpr int kFive = 6;            // photovoltaics, wind generators, solar collectors (1 each before)
  static constexpr int kWalls = 21;          // added to the fitness room, which has 2
  static constexpr int kDoors = 7;           // on the last added wall
  static constexpr int kWallBridges = 2;     // on the last added wall
};

inline std::string Object(const std::string& name, const std::string& kind, const std::string& lines) {
  return "\"" + name + "\" = " + kind + "\n" + lines + "   ..\n";
}

// The mixed example with more of everything than the data reflection report shows: more
// constructions, glazings, hot-water systems, solar water heating, shower types, photovoltaics,
// wind generators and solar collectors than their tables hold, a second combined heat and power
// unit, and a zone (the fitness room, the last of the example) of 23 envelope elements with 20
// windows, 7 doors and thermal bridges; a construction and a glazing that nothing names, one of
// them marked as used by the input; and an HVAC system without zones.
inline std::string LimitBuildingText() {
  using L = LimitCounts;
  std::string t = testing_support::ReadBytes(ExamplePath("mixed.inp"));
  const auto n = [](int i) { return std::to_string(i); };
  for (int i = 1; i <= L::kConstructions; ++i)
    t += Object("Limit construction " + n(i), "CONSTRUCTION",
                "   TYPE = U_VALUE\n   U-VALUE = 0.3\n   CM = ( 100, " + n(100 + i) + " )\n");
  t += Object("Unused construction", "CONSTRUCTION", "   TYPE = U_VALUE\n   U-VALUE = 0.5\n   CM = ( 10, 10 )\n");
  t += Object("Marked unused construction", "CONSTRUCTION",
              "   TYPE = U_VALUE\n   U-VALUE = 0.5\n   CM = ( 10, 10 )\n   USED-IN-GEOMETRY = YES\n");
  for (int i = 1; i <= L::kGlazings; ++i)
    t += Object("Limit glazing " + n(i), "GLASS",
                "   LIG-SOL-TRANS = 0.7\n   TOT-SOL-TRANS = 0.4\n   U-VALUE = 1.4\n   U-VALUE-CORR = Vertical\n");
  t += Object("Unused glazing", "GLASS",
              "   LIG-SOL-TRANS = 0.7\n   TOT-SOL-TRANS = 0.4\n   U-VALUE = 1.2\n   U-VALUE-CORR = Vertical\n");
  for (int i = 1; i <= L::kShowers; ++i)
    t += Object("Limit shower " + n(i), "SHOWER",
                "   TYPE = Mixer shower\n   BATH-PRESENT = NO\n   WWHRS-FITTED = NO\n");
  for (int i = 1; i <= L::kWaterHeaters; ++i)
    t += Object("Limit water heater " + n(i), "DHW-GENERATOR",
                "   HEAT-GEN-TYPE = Stand-alone water heater\n   FUEL-TYPE = Natural Gas\n   DHW-GEN-SEFF = 0.9\n"
                "   STORE-SYSTEM = NO\n");
  // Solar water heating of the last water heater.
  for (int i = 1; i <= L::kSolarThermal; ++i)
    t += Object("Limit solar water heating " + n(i), "SES",
                "   SES-PRE-HEAT-TYPE = Separate solar cylinder\n   STORE-INSULAT-TYPE = Factory insulated\n   STORE-INSULAT-THICK = 50\n   AREA = 4\n   COLLECTOR-PAR-KNOWN = NO\n"
                "   COLLECTOR-TYPE = Flat plate glazed\n   U-LOOP-P-KNOWN = NO\n   HEAT-EXCHANGE = YES\n"
                "   HEAT-EXCH-LOSS-KNOWN = NO\n   SES-STORE-VOL = 200\n   PIPE-INSULAT = Insulated\n"
                "   SES-CIRC-SYS = Thermosiphon\n   SES-ORIENTATION = South\n   SES-INCLINATION = 30\n");
  for (int i = 1; i <= L::kFive; ++i) {
    t += Object("Limit photovoltaics " + n(i), "PVS",
                "   AREA = 10\n   WATT-PEAK-TYPE = Monocrystalline silicon\n   OVERSHADE-TYPE = None or very little\n"
                "   VENT-STRATEGY = Moderately ventilated modules\n   SES-ORIENTATION = South\n   SES-INCLINATION = 30\n");
    t += Object("Limit wind turbine " + n(i), "WIND-GENERATOR",
                "   AREA = 3\n   POWER = 1\n   HUB-HEIGHT = 10\n   TERRAIN-TYPE = Urban area\n");
    t += Object("Limit collector " + n(i), "SOLAR-COLLECTOR",
                "   TYPE = Wall mounted\n   TYPE-COLLECTOR = Transpired\n   AIR-FLOW-RATE-DES = 0.5\n"
                "   OPERATION-TYPE = Set point controlled\n   ABSORTIVITY = Dark colour\n   SHADING-FACTOR = 1\n"
                "   FAN-INDEPENDENT = NO\n   SFP = 0\n   CONTROL-TYPE = Bypass damper\n");
  }
  t += Object("Second CHP unit", "CCHP-GENERATOR",
              "   FUEL-TYPE = Natural Gas\n   HEAT-SEER = 0.5\n   COOL-SEER = 0\n   HEAT-POWER-RATIO = 1.6\n"
              "   TRIGENERATION = NO\n   BUILD-CHP-SHEAT = 0\n   BUILD-CHP-SCOOL = 0\n   BUILD-CHP-DHEAT = 0\n");
  // Envelope elements of the fitness room, the last zone read: element i is built of construction
  // i; the first 19 hold a window each, the last the doors and thermal bridges.
  for (int i = 1; i <= L::kWalls; ++i) {
    t += Object("Limit wall " + n(i), "WALL",
                "   TYPE-ENV = Wall\n   TYPE = Exterior\n   CONSTRUCTION = \"Limit construction " + n(i) +
                    "\"\n   ORIENTATION = West\n   AREA = 30\n   LENGTH = 10\n   PITCH = 90\n");
    if (i <= L::kGlazings)
      t += Object("Limit window " + n(i), "WINDOW",
                  "   GLASS = \"Limit glazing " + n(i) + "\"\n   AREA = 2\n   FRAME-FACTOR = 0.15\n");
  }
  for (int d = 1; d <= L::kDoors; ++d)
    t += Object("Limit door " + n(d), "DOOR",
                "   TYPE = Personnel Doors\n   CONSTRUCTION = \"Limit construction " + n(L::kWalls + d) +
                    "\"\n   AREA = 2\n");
  for (int b = 1; b <= L::kWallBridges; ++b)
    t += Object("Limit junction " + n(b), "WALL-TM-BRIDGE", "   L = 10\n   PSI = 0.1\n");
  t += Object("Spare system", "HVAC-SYSTEM",
              "   TYPE = Central heating using water: radiators\n   HEAT-SOURCE = LTHW boiler\n"
              "   FUEL-TYPE = Natural Gas\n   HEAT-SSEFF = 0.89\n   HEAT-GEN-SEFF = 0.92\n");
  return t;
}

}  // namespace pdf_testing
