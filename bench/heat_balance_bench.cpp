// The monthly heat balance of generated buildings of 100 and 400 zones (the building of
// bench/whole_run.py: radiator systems of 20 zones, each zone with four external walls holding a
// window and thermal bridges, a roof and a floor), loaded once with the shipped libraries. One
// iteration runs the heat-balance steps of every zone in the order of the zone calculation; the
// figure of interest is the time per 100 zones. A second benchmark runs the whole calculation of
// every system (walls, heat balance and the other zone steps) for comparison.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "certificate_answers.h"
#include "core/runlog.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "project/project.h"

namespace {

// Joins with a slash, so the relative path must not begin with one.
std::string Data(const std::string& relative) { return std::string(TOLV_DATA_DIR) + "/" + relative; }

// Expects a multiple of 20, since systems are written whole.
std::string GeneratedBuilding(int zones) {
  std::ostringstream s;
  s << "\"Generated building\" = GENERAL\n   WEATHER = LON\n   B-TYPE = Offices and Workshop businesses\n"
       "   MAX-STOREY = 4\n" << kCertificateAnswers << "   ..\n\"Compliance\" = COMPLIANCE\n   BR-TYPE = England\n   EPC-TYPE = EPC England\n   ..\n"
       "\"External wall\" = CONSTRUCTION\n   TYPE = U_VALUE\n   U-VALUE = 0.26\n   CM = ( 150, 150 )\n   ..\n"
       "\"Flat roof\" = CONSTRUCTION\n   TYPE = U_VALUE\n   U-VALUE = 0.18\n   CM = ( 20, 20 )\n   ..\n"
       "\"Ground floor\" = CONSTRUCTION\n   TYPE = U_VALUE\n   U-VALUE = 0.22\n   CM = ( 110, 110 )\n   ..\n"
       "\"Double glazing\" = GLASS\n   LIG-SOL-TRANS = 0.72\n   TOT-SOL-TRANS = 0.42\n   U-VALUE = 1.4\n"
       "   U-VALUE-CORR = Vertical\n   ..\n"
       "\"Gas water heater\" = DHW-GENERATOR\n   HEAT-GEN-TYPE = Stand-alone water heater\n   FUEL-TYPE = Natural Gas\n"
       "   DHW-GEN-SEFF = 0.9\n   ..\n";
  // Integer division sets the number of systems: 100 zones give 5 and 400 give 20. A count of 110
  // would also give 5 systems, so 100 zones, while the benchmark would still divide by 110.
  for (int system = 1; system <= zones / 20; ++system) {
    s << "\"System " << system << "\" = HVAC-SYSTEM\n   TYPE = Central heating using water: radiators\n"
         "   HEAT-SOURCE = LTHW boiler\n   FUEL-TYPE = Natural Gas\n   HEAT-SSEFF = 0.89\n   HEAT-GEN-SEFF = 0.92\n   ..\n";
    for (int z = 1; z <= 20; ++z) {
      const std::string zone = "Zone " + std::to_string(system) + "." + std::to_string(z);
      s << "\"" << zone << "\" = ZONE\n   AREA = 100\n   HEIGHT = 3\n   ACTIVITY = 2\n"
           "   DHW-GENERATOR = \"Gas water heater\"\n   Q-V-TYPE = Natural Supply\n   Q50-INF = 5\n   ..\n";
      // The sizes describe a closed box: four walls 10 long and 3 high have an area of 30 each,
      // and the roof and floor match the zone's area of 100.
      for (const char* orientation : {"South", "East", "North", "West"}) {
        const std::string wall = zone + " " + orientation;
        s << "\"" << wall << "\" = WALL\n   TYPE-ENV = Wall\n   TYPE = Exterior\n   CONSTRUCTION = \"External wall\"\n"
          << "   ORIENTATION = " << orientation << "\n   AREA = 30\n   LENGTH = 10\n   PITCH = 90\n   ..\n"
          << "\"" << wall << " junctions\" = WALL-TM-BRIDGE\n   L = 10\n   PSI = 0.06\n   ..\n"
          << "\"" << wall << " window\" = WINDOW\n   GLASS = \"Double glazing\"\n   AREA = 8\n   FRAME-FACTOR = 0.15\n   ..\n"
          << "\"" << wall << " window surround\" = WINDOW-TM-BRIDGE\n   L = 12\n   PSI = 0.04\n   ..\n";
      }
      s << "\"" << zone << " roof\" = WALL\n   TYPE-ENV = Roof\n   TYPE = Exterior\n   CONSTRUCTION = \"Flat roof\"\n"
           "   ORIENTATION = Horizontal\n   AREA = 100\n   PITCH = 0\n   ..\n"
        << "\"" << zone << " floor\" = WALL\n   TYPE-ENV = Floor or Ceiling\n   TYPE = Underground\n"
           "   CONSTRUCTION = \"Ground floor\"\n   ORIENTATION = Horizontal\n   AREA = 100\n   PITCH = 0\n   ..\n";
    }
  }
  return s.str();
}

// Three members share one type, so the compiler does not notice when tables, activityDb and
// hvgTables are passed in the wrong order.
struct Libraries {
  PROJECTDefaults defaults;
  PROJECTTables tables;
  PROJECTTables activityDb;
  PROJECTTables hvgTables;
};

Libraries& Shipped() {
  // Built on first use and never deleted, so the libraries outlive the static projects, which are
  // destroyed at exit.
  static Libraries* l = [] {
    // The final 0 keeps a value that the caller's environment already holds.
    setenv("TOLV_SECRETS", Data("secrets/tolv.keys").c_str(), 0);
    auto* libraries = new Libraries;
    libraries->defaults.Init(Data("VARNLib/VARNlibraryDef.lib"));
    libraries->tables.Init(Data("VARNLib/VARNlibraryTab.lib"));
    libraries->hvgTables.Init(Data("VARNLib/VARNlibraryTabHVG.lib"));
    libraries->activityDb.Init(Data("VARNLib/ACTlibraryTab.lib"));
    return libraries;
  }();
  return *l;
}

// A loaded and once calculated building of that many zones, kept for the whole benchmark run.
PROJECT& Building(int zones) {
  static std::unique_ptr<PROJECT> projects[2];
  // There is one slot for each size: 100 takes slot 0 and 400 takes slot 1. Another size above 100
  // would share slot 1 and get whichever building was loaded first, so it needs a slot of its own.
  std::unique_ptr<PROJECT>& p = projects[zones > 100 ? 1 : 0];
  if (!p) {
    // The stream stays set as the console after this function returns, so it must be static.
    static std::ostringstream console;
    SetLogConsole(&console);
    // A folder for each size keeps the two buildings from overwriting each other's input and log.
    const auto folder = std::filesystem::temp_directory_path() / ("tolv-heat-balance-bench-" + std::to_string(zones));
    std::filesystem::create_directories(folder);
    SetFileLog((folder / "TOLV.log").string());
    const std::string input = (folder / "building.inp").string();
    std::ofstream(input) << GeneratedBuilding(zones);
    // Fetched after the console and file log are set, so a first loading of the libraries here
    // already logs to them.
    Libraries& l = Shipped();
    p = std::make_unique<PROJECT>();
    p->Init(Data("csv/tolv.csv"), input, l.defaults, l.tables, l.activityDb, l.hvgTables, "NORMAL");
    // HeatBalance repeats only part of this calculation, so the whole of it runs once beforehand,
    // outside the timing.
    p->Calc(l.defaults, l.tables, l.hvgTables);
  }
  return *p;
}

// The heat-balance steps of one zone, in the order of the zone calculation.
void HeatBalance(ZONE& zone, PROJECTDefaults& d, PROJECTTables& t, BOC& s) {
  // No step returns anything used here, so whatever one hands to the next passes through the zone
  // or the other shared arguments. The signatures therefore do not show the dependencies; keep the
  // sequence in step with the zone calculation.
  zone.fVENT_ZONE_HVAC(d, t, s);
  zone.fU_V_M(d, t, s);
  zone.fH_TR_TM_2013(d, t, s);
  zone.fH_TR(d, t, s);
  zone.fCM(d, t, s);
  zone.fH_VENT_HEAT(d, t, s);
  zone.fTAU_HEAT(d, t, s);
  zone.fHEAT_QUASI_CONTINUOUS(d, t, s);
  // Heating and cooling steps are interleaved from here on; sorting them into two groups by suffix
  // would change the order.
  zone.fH_VENT_COOL(d, t, s);
  zone.fQ_TR_HEAT(d, t, s);
  zone.fQ_TR_COOL(d, t, s);
  zone.fQ_VENT_HEAT(d, t, s);
  zone.fQ_I(d, t, s);
  zone.fQ_SUN(d, t, s);
  zone.fQ_SC(d, t, s);
  zone.fQ_VENT_COOL(d, t, s);
  zone.fR_B_HEAT(d, t, s);
  zone.fTAU_COOL(d, t, s);
  zone.fR_B_COOL(d, t, s);
  zone.fQ_GAIN_HEAT(d, t, s);
  zone.fQ_GAIN_COOL(d, t, s);
  zone.fQ_LOSS_COOL(d, t, s);
  // The last four calls form two pairs, a room demand followed by its intermittence step, first
  // for heating and then for cooling.
  zone.fQ_DEM_HEAT_ROOM(d, t, s);
  zone.fHEAT_INTERMITTANCE(d, t, s);
  zone.fQ_DEM_COOL_ROOM(d, t, s);
  zone.fCOOL_INTERMITTANCE(d, t, s);
}

// Nothing is reset between iterations, so each works on the values the previous one left. For the
// counter, 10 iterations over 400 zones are 40 units; 2 s for them gives 0.05 s per 100 zones.
void BM_HeatBalance(benchmark::State& state) {
  const int zones = static_cast<int>(state.range(0));
  // Called before the loop, so loading is not timed, and before Shipped, so that the logs are set
  // first.
  PROJECT& p = Building(zones);
  Libraries& l = Shipped();
  for (auto _ : state) {
    for (HVAC& hvac : p.hvacs)
      for (ZONE& zone : hvac.zones) HeatBalance(zone, l.defaults, l.tables, p.inputStore);
  }
  // Seconds per 100 zones.
  state.counters["per_100_zones"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * zones / 100.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// With two sizes, a cost that grows in proportion to the zones shows as nearly equal per_100_zones
// figures.
BENCHMARK(BM_HeatBalance)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

// Uses the same two buildings as BM_HeatBalance, loading them itself if that one was filtered out.
// It sets no counter, so divide the time for 400 zones by 4 to compare it with per_100_zones.
void BM_SystemsCalculated(benchmark::State& state) {
  const int zones = static_cast<int>(state.range(0));
  PROJECT& p = Building(zones);
  Libraries& l = Shipped();
  for (auto _ : state) {
    // The HVG tables come last here, after the store, unlike in the project's own Calc.
    for (HVAC& hvac : p.hvacs) hvac.Calc(l.defaults, l.tables, p.inputStore, l.hvgTables);
  }
}
BENCHMARK(BM_SystemsCalculated)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace

// The standard main leaves no place for setup, which is why the environment and logs are set on
// first use in Shipped and Building.
BENCHMARK_MAIN();
