// The zone and system energy steps over a building of 100 zones (5 systems of 20 zones, each zone
// with four external walls and windows, a roof and a floor, in an English compliance check so that
// the guide steps run): every system's calculation with the room demands, lighting and equipment
// energy that the heat-balance and lighting steps would leave, set by hand once before the runs.
// The benchmark times the systems' calculations of the loaded building (the pumps and hot water
// inside each zone's calculation, then delivered heating and cooling, auxiliary energy, the
// end-use totals, the split by fuel with CO2 and the guide values); the envelope, heat-balance
// and lighting steps it also calls are timed with whatever they cost on the branch that runs it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/auxiliar.h"
#include "certificate_answers.h"
#include "core/runlog.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "project/project.h"

namespace {

constexpr int kSystems = 5;
constexpr int kZonesPerSystem = 20;

std::string Data(const std::string& relative) { return std::string(TOLV_DATA_DIR) + "/" + relative; }

std::string Monthly(double v) {
  std::string text = "{ ";
  for (int m = 0; m < 12; ++m) text += (m ? ", " : "") + num2string(v * (1 + (m % 6)) / 3, -1);
  return text + " }";
}

std::string BuildingText() {
  std::string t =
      "\"Generated building\" = GENERAL\n   WEATHER = LON\n   MAX-STOREY = 4\n" + std::string(kCertificateAnswers) + "   ..\n"
      "\"Compliance\" = COMPLIANCE\n   BR-TYPE = England\n   EPC-TYPE = EPC England\n   ..\n"
      "\"External wall\" = CONSTRUCTION\n   TYPE = U_VALUE\n   U-VALUE = 0.26\n   CM = ( 150, 150 )\n   ..\n"
      "\"Double glazing\" = GLASS\n   LIG-SOL-TRANS = 0.72\n   TOT-SOL-TRANS = 0.42\n   U-VALUE = 1.4\n"
      "   U-VALUE-CORR = Vertical\n   ..\n";
  for (int s = 1; s <= kSystems; ++s) {
    t += "\"System " + std::to_string(s) +
         "\" = HVAC-SYSTEM\n   TYPE = Fan coil systems\n   HEAT-SOURCE = LTHW boiler\n   FUEL-TYPE = Natural Gas\n"
         "   HEAT-SSEFF = 0.89\n   HEAT-GEN-SEFF = 0.92\n   COOL-SSEER = 3\n   SFP = 1.8\n   ..\n";
    for (int z = 1; z <= kZonesPerSystem; ++z) {
      const std::string zone = "Zone " + std::to_string(s) + "." + std::to_string(z);
      t += "\"" + zone + "\" = ZONE\n   AREA = 100\n   HEIGHT = 3\n   ACTIVITY = 2\n   VENT-MECH-EXH = YES\n"
           "   VENT-SFP-EXH = 0.3\n   Q-V-M-EXH = 0.5\n   DHW-PIPE-LEN = 5\n   ..\n";
      for (const char* orientation : {"South", "East", "North", "West"}) {
        t += "\"" + zone + " " + orientation + "\" = WALL\n   TYPE-ENV = Wall\n   TYPE = Exterior\n"
             "   CONSTRUCTION = \"External wall\"\n   ORIENTATION = " + orientation +
             "\n   AREA = 30\n   LENGTH = 10\n   PITCH = 90\n   ..\n\"" + zone + " " + orientation +
             " window\" = WINDOW\n   GLASS = \"Double glazing\"\n   AREA = 8\n   ..\n";
      }
    }
  }
  return t;
}

struct Loaded {
  PROJECTDefaults defaults;
  PROJECTTables tables, activityDb, hvgTables;
  PROJECT project;
};

Loaded& Building() {
  static Loaded* l = [] {
    setenv("TOLV_SECRETS", Data("secrets/tolv.keys").c_str(), 0);
    std::ostringstream quiet;
    SetLogConsole(&quiet);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tolv-zone-energy-bench";
    std::filesystem::create_directories(folder);
    SetFileLog((folder / "TOLV.log").string());
    const std::string input = (folder / "zones100.inp").string();
    std::ofstream(input) << BuildingText();
    auto* b = new Loaded;
    b->defaults.Init(Data("VARNLib/VARNlibraryDef.lib"));
    b->tables.Init(Data("VARNLib/VARNlibraryTab.lib"));
    b->hvgTables.Init(Data("VARNLib/VARNlibraryTabHVG.lib"));
    b->activityDb.Init(Data("VARNLib/ACTlibraryTab.lib"));
    b->project.Init(Data("csv/tolv.csv"), input, b->defaults, b->tables, b->activityDb, b->hvgTables, "NORMAL");
    BOC& store = b->project.inputStore;
    for (HVAC& hvac : b->project.hvacs) {
      store.ModKey(hvac.position, "BH-HEAT-SOURCE", "{ \"LTHW boiler\" }");
      store.ModKey(hvac.position, "BH-FUEL-TYPE", "{ \"Natural Gas\" }");
      store.ModKey(hvac.position, "BH-HEAT-SSEFF", "{ 0.89 }");
      store.ModKey(hvac.position, "BH-LOAD", "{ 1 }");
      for (ZONE& zone : hvac.zones) {
        const int z = zone.position;
        store.ModKey(z, "SERVICE-STRATEGY", "3");
        store.ModKey(z, "Q-DEM-HEAT-M-ROOM", Monthly(3000));
        store.ModKey(z, "Q-DEM-COOL-M-ROOM", Monthly(1000));
        store.ModKey(z, "H-TR", "120");
        store.ModKey(z, "H-VENT-HEAT", Monthly(40));
        store.ModKey(z, "H-INF-HEAT", Monthly(20));
        store.ModKey(z, "AE-PLG", "8");
        store.ModKey(z, "AE-PSG", "20");
        store.ModKey(z, "OA-FLOW-PERS", Monthly(200));
        store.ModKey(z, "Q-PRIM-LI-M", Monthly(400));
        store.ModKey(z, "KWH-LI-M", Monthly(111));
        store.ModKey(z, "Q-PRIM-EQUP-M", Monthly(700));
        store.ModKey(z, "SC-KWH-AUX", Monthly(0));
        store.ModKey(z, "OPT-FLOW-NC", Monthly(0));
      }
    }
    SetLogConsole(nullptr);
    return b;
  }();
  return *l;
}

void BM_SystemsOf100Zones(benchmark::State& state) {
  Loaded& b = Building();
  BOC& store = b.project.inputStore;
  SetLogConsole(nullptr);
  for (auto _ : state) {
    for (HVAC& hvac : b.project.hvacs) hvac.Calc(b.defaults, b.tables, store, b.hvgTables);
  }
  benchmark::DoNotOptimize(store.Vnum(b.project.hvacs.front().position, "KWH-HEAT"));
  state.counters["zones"] = kSystems * kZonesPerSystem;
}
BENCHMARK(BM_SystemsOf100Zones)->Unit(benchmark::kMillisecond);

// The parts of it, each over the 100 zones: the zones' calculations (with their pump, hot-water
// and guide steps and the driver's own envelope sums), then the systems' steps one by one.
template <class Step>
void Over100Zones(benchmark::State& state, Step step) {
  Loaded& b = Building();
  SetLogConsole(nullptr);
  for (HVAC& hvac : b.project.hvacs) hvac.Calc(b.defaults, b.tables, b.project.inputStore, b.hvgTables);
  for (auto _ : state) {
    for (HVAC& hvac : b.project.hvacs) step(b, hvac);
  }
}
void BM_ZoneCalculations(benchmark::State& state) {
  Over100Zones(state, [](Loaded& b, HVAC& hvac) {
    for (ZONE& zone : hvac.zones) zone.Calc(b.defaults, b.tables, b.project.inputStore, b.hvgTables);
  });
}
// Of the zones' calculations, the steps of this subsystem alone: pumps, hot water, guide values.
void BM_ZonePumpsHotWaterGuide(benchmark::State& state) {
  Over100Zones(state, [](Loaded& b, HVAC& hvac) {
    BOC& store = b.project.inputStore;
    for (ZONE& zone : hvac.zones) {
      zone.fQ_AUX(b.defaults, b.tables, store);
      zone.fQ_DHW(b.defaults, b.tables, store);
      zone.fCOMP_GUIDE_NO(b.defaults, b.tables, store, b.hvgTables);
    }
    hvac.fCOMP_GUIDE_NO(b.defaults, b.tables, store, b.hvgTables);
  });
}
void BM_HeatingAndAuxiliary(benchmark::State& state) {
  Over100Zones(state, [](Loaded& b, HVAC& hvac) { hvac.fQ_PRIM_HEAT(b.defaults, b.tables, b.project.inputStore); });
}
void BM_CoolingAndTotals(benchmark::State& state) {
  Over100Zones(state, [](Loaded& b, HVAC& hvac) {
    BOC& store = b.project.inputStore;
    hvac.fQ_PRIM_COOL(b.defaults, b.tables, store);
    hvac.fQ_AUX(b.defaults, b.tables, store);
    hvac.fQ_PRIM_EQUP(b.defaults, b.tables, store);
    hvac.fQ_PRIM_LI(b.defaults, b.tables, store);
  });
}
void BM_EnergyByFuel(benchmark::State& state) {
  Over100Zones(state, [](Loaded& b, HVAC& hvac) { hvac.fFUEL_TYPE(b.defaults, b.tables, b.project.inputStore); });
}
BENCHMARK(BM_ZoneCalculations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZonePumpsHotWaterGuide)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeatingAndAuxiliary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoolingAndTotals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnergyByFuel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
