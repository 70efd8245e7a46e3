// The lighting step of the zone calculation (display and installed power, daylight factors,
// controls, the hourly representative day of each month, parasitic power, energy and gain) on
// the 100 zones of a generated building, each with four glazed walls, a roof and a floor, as the
// zone driver runs it; one iteration is the 100 zones. The budget is 3 ms per 100 zones of a whole
// run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "core/runlog.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "library/secrets.h"
#include "project/project.h"

namespace {

// Writes a building of 100 zones under one HVAC system, loads it and runs the whole calculation
// once, so that the zones are calculated before timing starts. The timed loop then repeats only
// fLIGHT_ENERGY on those zones. The two benchmarks differ only in the LIGHT-CONTROL text they pass
// in.
const std::string kData = TOLV_DATA_DIR;
constexpr int kZones = 100;

// Each zone makes 10 objects: itself, four walls with a window each, and a roof. With the five
// shared definitions the text holds 1005.
std::string Building(const std::string& control) {
  std::string text =
      "\"Bench\" = GENERAL\n   WEATHER = LON\n   ..\n\"Compliance\" = COMPLIANCE\n   BR-TYPE = England\n   ..\n"
      "\"Wall\" = CONSTRUCTION\n   TYPE = U_VALUE\n   U-VALUE = 0.26\n   CM = ( 150, 150 )\n   ..\n"
      "\"Glazing\" = GLASS\n   LIG-SOL-TRANS = 0.72\n   TOT-SOL-TRANS = 0.42\n   U-VALUE = 1.4\n   ..\n"
      "\"System\" = HVAC-SYSTEM\n   TYPE = Central heating using water: radiators\n   HEAT-SOURCE = LTHW boiler\n"
      "   FUEL-TYPE = Natural Gas\n   HEAT-SSEFF = 0.89\n   HEAT-GEN-SEFF = 0.92\n   ..\n";
  for (int z = 0; z < kZones; ++z) {
    const std::string name = "Zone " + std::to_string(z);
    text += "\"" + name + "\" = ZONE\n   AREA = 100\n   HEIGHT = 3\n   ACTIVITY = 2\n   LIGHT-CASE = CHOSEN\n"
            "   LAMP-BALLAST-EFF = 110\n   LIGHT-OUTPUT-RATIO = 0.85\n   LIGHT-CONTROL = " + control +
            "\n   LIGHT-PHOTO-TYPE = DIMMING\n   LIGHT-OCC-SENS-T = Auto on and auto off\n   ..\n";
    for (const char* orientation : {"South", "East", "North", "West"}) {
      text += "\"" + name + " " + orientation + "\" = WALL\n   TYPE-ENV = Wall\n   TYPE = Exterior\n"
              "   CONSTRUCTION = \"Wall\"\n   ORIENTATION = " + orientation + "\n   AREA = 30\n   LENGTH = 10\n   ..\n"
              "\"" + name + " " + orientation + " window\" = WINDOW\n   GLASS = \"Glazing\"\n   AREA = 8\n"
              "   FRAME-FACTOR = 0.15\n   ..\n";
    }
    text += "\"" + name + " roof\" = WALL\n   TYPE-ENV = Roof\n   TYPE = Exterior\n   CONSTRUCTION = \"Wall\"\n"
            "   ORIENTATION = Horizontal\n   AREA = 100\n   ..\n";
  }
  return text;
}

// BENCHMARK_MAIN leaves no place for set-up in main, so the constructor sets the secrets folder
// itself, ahead of the Init calls.
struct Libraries {
  PROJECTDefaults defaults;
  PROJECTTables tables, activities, generators;
  Libraries() {
    SetSecretsFolder(kData + "/");
    defaults.Init(kData + "/VARNLib/VARNlibraryDef.lib");
    tables.Init(kData + "/VARNLib/VARNlibraryTab.lib");
    generators.Init(kData + "/VARNLib/VARNlibraryTabHVG.lib");
    activities.Init(kData + "/VARNLib/ACTlibraryTab.lib");
  }
};

// Every call by the benchmark library writes, loads and calculates the building afresh; only the
// libraries are kept between calls.
void LightingOf100Zones(benchmark::State& state, const std::string& control) {
  std::ostringstream quiet;
  SetLogConsole(&quiet);
  static Libraries libraries;
  const auto folder = std::filesystem::temp_directory_path() / "tolv-lighting-bench";
  std::filesystem::create_directories(folder);
  const std::string input = (folder / "bench.inp").string();
  // The temporary stream closes the file at the end of this statement, before Init opens it.
  std::ofstream(input) << Building(control);
  PROJECT project;
  project.Init(kData + "/csv/tolv.csv", input, libraries.defaults, libraries.tables, libraries.activities,
               libraries.generators, "NORMAL");
  BOC& store = project.inputStore;
  // Gives each window the 0.72 that the glazing has as LIG-SOL-TRANS. This has to come before
  // Calc, which works on the same store.
  for (int i = 0; i < store.ObjectCount(); ++i) {
    if (store.Object(i).ClassName() == "WINDOW") store.ModKey(i, "LIG-SOL-TRANS-ORI", "0.72");
  }
  project.Calc(libraries.defaults, libraries.tables, libraries.generators);
  // Every zone hangs from the single system, so front() reaches all 100, and the time of one
  // iteration compares directly with the 3 ms budget.
  for (auto _ : state) {
    for (ZONE& zone : project.hvacs.front().zones) zone.fLIGHT_ENERGY(libraries.defaults, libraries.tables, store);
  }
  std::filesystem::remove_all(folder);
  // The quiet stream is local to this function, so the log is pointed back at standard output
  // before that stream is destroyed.
  SetLogConsole(&std::cout);
}

// LIGHT-PHOTO-TYPE stays DIMMING in both cases; PHOTOELECTRIC or NONE is the only change, so the
// gap between the two times comes from the control setting.
void BM_LightingDimming(benchmark::State& state) { LightingOf100Zones(state, "PHOTOELECTRIC"); }
void BM_LightingWithoutDaylightControl(benchmark::State& state) { LightingOf100Zones(state, "NONE"); }
BENCHMARK(BM_LightingDimming)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LightingWithoutDaylightControl)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
