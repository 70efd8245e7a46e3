// The building-level steps over a calculated building of 100 zones (5 systems of 20 zones, each
// zone with four external walls and windows; an English compliance check with a certificate, so
// that every step runs): the energy by fuel with primary energy, the building totals, the
// building environment, the main heating fuel and the air permeability, as the calculation runs
// them after the systems and generators; then the collector links, and the compliance object's
// U-value statistics, solar-gain flag and guide value that precede a compliance file. The
// building is calculated whole once before the runs; the timed steps read what it left.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "certificate_answers.h"
#include "core/runlog.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "project/project.h"

namespace {

constexpr int kSystems = 5;
constexpr int kZonesPerSystem = 20;

std::string Data(const std::string& relative) { return std::string(TOLV_DATA_DIR) + "/" + relative; }

std::string BuildingText() {
  std::string t =
      "\"Generated building\" = GENERAL\n   WEATHER = LON\n   MAX-STOREY = 4\n" + std::string(kCertificateAnswers) + "   ..\n"
      "\"Compliance\" = COMPLIANCE\n   BR-TYPE = England\n   EPC-TYPE = EPC England\n   ..\n"
      "\"External wall\" = CONSTRUCTION\n   TYPE = U_VALUE\n   U-VALUE = 0.26\n   CM = ( 150, 150 )\n   ..\n"
      "\"Double glazing\" = GLASS\n   LIG-SOL-TRANS = 0.72\n   TOT-SOL-TRANS = 0.42\n   U-VALUE = 1.4\n"
      "   U-VALUE-CORR = Vertical\n   ..\n";
  for (int s = 1; s <= kSystems; ++s) {
    t += "\"System " + std::to_string(s) +
         "\" = HVAC-SYSTEM\n   TYPE = Central heating using water: radiators\n   HEAT-SOURCE = LTHW boiler\n"
         "   FUEL-TYPE = Natural Gas\n   HEAT-SSEFF = 0.89\n   HEAT-GEN-SEFF = 0.92\n   ..\n";
    for (int z = 1; z <= kZonesPerSystem; ++z) {
      const std::string zone = "Zone " + std::to_string(s) + "." + std::to_string(z);
      t += "\"" + zone + "\" = ZONE\n   AREA = 100\n   HEIGHT = 3\n   ACTIVITY = 2\n   ..\n";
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
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tolv-building-totals-bench";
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
    b->project.Calc(b->defaults, b->tables, b->hvgTables);
    SetLogConsole(nullptr);
    return b;
  }();
  return *l;
}

// What the calculation runs after the systems and generators.
void BM_BuildingTotalsOf100Zones(benchmark::State& state) {
  Loaded& b = Building();
  PROJECT& p = b.project;
  BOC& store = p.inputStore;
  SetLogConsole(nullptr);
  for (auto _ : state) {
    p.fENERGY_FUEL_TYPE(b.defaults, b.tables);
    p.generals.front().Calc(b.defaults, b.tables, store);
    p.fBUILDING_ENVIRONMENT(b.defaults, b.tables);
    p.generals.front().fMAIN_FUEL_TYPE(b.defaults, b.tables, store);
    p.compliances.front().fCalcInf(b.defaults, b.tables, store);
  }
  benchmark::DoNotOptimize(store.Vnum(p.generalPos, "KG-CO2"));
  state.counters["zones"] = kSystems * kZonesPerSystem;
}
BENCHMARK(BM_BuildingTotalsOf100Zones)->Unit(benchmark::kMicrosecond);

// The links of the collectors, run by every calculation before the zones (no collector here: the
// walk over the systems, zones and walls).
void BM_CollectorLinksOf100Zones(benchmark::State& state) {
  Loaded& b = Building();
  PROJECT& p = b.project;
  SetLogConsole(nullptr);
  for (auto _ : state) {
    p.fSC_WALL_connection(b.defaults, b.tables);
    p.fSC_ZONE_connection(b.defaults, b.tables);
  }
}
BENCHMARK(BM_CollectorLinksOf100Zones)->Unit(benchmark::kMicrosecond);

// The compliance object's values before a compliance file: U-value statistics over 900 envelope
// elements, the solar-gain flag and the district-heating guide value.
void BM_ComplianceValuesOf100Zones(benchmark::State& state) {
  Loaded& b = Building();
  PROJECT& p = b.project;
  BOC& store = p.inputStore;
  SetLogConsole(nullptr);
  for (auto _ : state) p.compliances.front().Calc(b.defaults, b.tables, b.hvgTables, store, store.InputPath());
}
BENCHMARK(BM_ComplianceValuesOf100Zones)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
