// The envelope steps of a building calculation on the generated building of bench/whole_run.py:
// 200 zones, each with four exterior walls carrying a window and thermal bridges, a roof and an
// underground floor. Measures the net areas of every wall and the calculation of every wall with
// its windows, doors and bridges, and reports the time per 100 zones (the envelope's budget is
// given per 100 zones), apart from the loading of the building.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "certificate_answers.h"
#include "core/runlog.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "library/secrets.h"
#include "project/project.h"

namespace {

// The path carries no closing slash of its own, so each use adds one. It is initialised before
// main starts, and both main and Fixture read it.
const std::string kData = TOLV_DATA_DIR;
constexpr int kSystems = 10;
// Ten systems of 20 zones give the 200 that the benchmark's name and the input file's name hold as
// fixed text, so change those together with these constants.
constexpr int kZonesPerSystem = 20;

// No object states its parent in a keyword, so the order of the text carries the nesting: a
// system, its zones, each zone's walls, and after each wall its bridge, its window and the
// window's bridge. Constructions, glass and the water heater come ahead of the objects that refer
// to them by quoted name, and the two spellings must agree.
std::string GeneratedBuilding() {
  std::ostringstream in;
  in << "\"Generated building\" = GENERAL\n   WEATHER = LON\n   B-TYPE = Offices and Workshop businesses\n"
        "   MAX-STOREY = 4\n" << kCertificateAnswers << "   ..\n\"Compliance\" = COMPLIANCE\n   BR-TYPE = England\n   EPC-TYPE = EPC England\n   ..\n"
        "\"External wall\" = CONSTRUCTION\n   TYPE = U_VALUE\n   U-VALUE = 0.26\n   CM = ( 150, 150 )\n   ..\n"
        "\"Flat roof\" = CONSTRUCTION\n   TYPE = U_VALUE\n   U-VALUE = 0.18\n   CM = ( 20, 20 )\n   ..\n"
        "\"Ground floor\" = CONSTRUCTION\n   TYPE = U_VALUE\n   U-VALUE = 0.22\n   CM = ( 110, 110 )\n   ..\n"
        "\"Double glazing\" = GLASS\n   LIG-SOL-TRANS = 0.72\n   TOT-SOL-TRANS = 0.42\n   U-VALUE = 1.4\n"
        "   U-VALUE-CORR = Vertical\n   ..\n"
        "\"Gas water heater\" = DHW-GENERATOR\n   HEAT-GEN-TYPE = Stand-alone water heater\n   FUEL-TYPE = Natural Gas\n"
        "   DHW-GEN-SEFF = 0.9\n   ..\n";
  for (int s = 1; s <= kSystems; ++s) {
    in << "\"System " << s << "\" = HVAC-SYSTEM\n   TYPE = Central heating using water: radiators\n"
       << "   HEAT-SOURCE = LTHW boiler\n   FUEL-TYPE = Natural Gas\n   HEAT-SSEFF = 0.89\n   HEAT-GEN-SEFF = 0.92\n   ..\n";
    for (int z = 1; z <= kZonesPerSystem; ++z) {
      // The system number keeps names distinct across systems: zone 7 of system 3 is "Zone 3.7",
      // and its walls and windows extend that name.
      const std::string zone = "Zone " + std::to_string(s) + "." + std::to_string(z);
      in << "\"" << zone << "\" = ZONE\n   AREA = 100\n   HEIGHT = 3\n   ACTIVITY = 2\n"
         << "   DHW-GENERATOR = \"Gas water heater\"\n   Q-V-TYPE = Natural Supply\n   Q50-INF = 5\n   ..\n";
      for (const char* orientation : {"South", "East", "North", "West"}) {
        const std::string wall = zone + " " + orientation;
        in << "\"" << wall << "\" = WALL\n   TYPE-ENV = Wall\n   TYPE = Exterior\n   CONSTRUCTION = \"External wall\"\n"
           << "   ORIENTATION = " << orientation << "\n   AREA = 30\n   LENGTH = 10\n   PITCH = 90\n   ..\n"
           << "\"" << wall << " junctions\" = WALL-TM-BRIDGE\n   L = 10\n   PSI = 0.06\n   ..\n"
           << "\"" << wall << " window\" = WINDOW\n   GLASS = \"Double glazing\"\n   AREA = 8\n   FRAME-FACTOR = 0.15\n   ..\n"
           << "\"" << wall << " window surround\" = WINDOW-TM-BRIDGE\n   L = 12\n   PSI = 0.04\n   ..\n";
      }
      in << "\"" << zone << " roof\" = WALL\n   TYPE-ENV = Roof\n   TYPE = Exterior\n   CONSTRUCTION = \"Flat roof\"\n"
         << "   ORIENTATION = Horizontal\n   AREA = 100\n   PITCH = 0\n   ..\n"
         << "\"" << zone << " floor\" = WALL\n   TYPE-ENV = Floor or Ceiling\n   TYPE = Underground\n"
         << "   CONSTRUCTION = \"Ground floor\"\n   ORIENTATION = Horizontal\n   AREA = 100\n   PITCH = 0\n   ..\n";
    }
  }
  return in.str();
}

// The libraries are declared before the project, so they are destroyed after it.
struct Fixture {
  PROJECTDefaults defaults;
  PROJECTTables tables, activityDb, hvgTables;
  PROJECT project;
  int zones = 0;

  Fixture() {
    defaults.Init(kData + "/VARNLib/VARNlibraryDef.lib");
    tables.Init(kData + "/VARNLib/VARNlibraryTab.lib");
    hvgTables.Init(kData + "/VARNLib/VARNlibraryTabHVG.lib");
    activityDb.Init(kData + "/VARNLib/ACTlibraryTab.lib");
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tolv-bench-envelope";
    std::filesystem::create_directories(folder);
    const std::string input = (folder / "zones200.inp").string();
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // Init reads it.
    std::ofstream(input, std::ios::binary) << GeneratedBuilding();
    // The building is only loaded here, not calculated as a whole; the timed steps are the first
    // to work on it.
    project.Init(kData + "/csv/tolv.csv", input, defaults, tables, activityDb, hvgTables, "NORMAL");
    // Counting the loaded zones, not multiplying the constants, keeps the reported figure tied to
    // what was read.
    for (const HVAC& hvac : project.hvacs) zones += static_cast<int>(hvac.zones.size());
  }
};

// The library may call this function several times with growing iteration counts, so the fixture
// is static: it loads once, ahead of the timed loop. The counter divides by time and inverts: 50
// iterations over 200 zones are 100 units, and 0.5 s for them gives 0.005 s per 100 zones.
void BM_EnvelopeOf200Zones(benchmark::State& state) {
  static Fixture f;
  for (auto _ : state) {
    // One call serves the whole building, while Calc below runs per wall: four walls, a roof and a
    // floor in 200 zones make 1200 calls an iteration.
    f.project.f_WALL_netarea(f.defaults, f.tables);
    for (HVAC& hvac : f.project.hvacs) {
      for (ZONE& zone : hvac.zones) {
        for (WALL& wall : zone.walls) wall.Calc(f.defaults, f.tables, f.project.inputStore);
      }
    }
  }
  // Seconds per iteration scaled to 100 zones.
  state.counters["per_100_zones"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * f.zones / 100.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EnvelopeOf200Zones)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  ::unsetenv("TOLV_SECRETS");
  // This has to precede the benchmark run, because the fixture loads the libraries on the first
  // call of the benchmark.
  SetSecretsFolder(kData + "/");
  SetLogConsole(nullptr);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
