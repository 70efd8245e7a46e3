// The hot-water chain of a generator, as the building calculation runs it once its zones are
// calculated: gathering the zones that name it from the whole store, the shower, recovery,
// solar, storage, circulation, energy and fuel steps. Measured per generator on buildings of
// 20 generators serving 10 zones each (with a solar system and showers), and of one generator
// serving 200 zones of the whole-run benchmark's shape (walls, windows and bridges in the store).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/auxiliar.h"
#include "core/runlog.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "library/secrets.h"
#include "model/monthly_values.h"
#include "project/project.h"
#include "shipped_libraries.h"

namespace {

// Writes a synthetic building as input text, loads it into a PROJECT, puts fixed monthly hot-water
// figures on its zones and then times Calc over the project's generators. Each benchmark loads its
// building once and keeps it, so later iterations work on the store as earlier ones left it. Both
// share one set of libraries, loaded at first use, which comes after main has set the secrets
// folder.
const std::string kData = TOLV_DATA_DIR;

// Loaded on the first call and never deleted, so the libraries outlive the static projects, which
// are destroyed at exit.
ShippedLibraries& Shipped() {
  static ShippedLibraries* l = new ShippedLibraries;
  return *l;
}

// The wall and window texts name no zone, so their place right behind the zone is the only link
// the text gives. With walls a zone makes 1 + 4 x 2 = 9 objects, without them just one.
std::string Zone(const std::string& name, const std::string& generator, bool withWalls) {
  std::string text = "\"" + name + "\" = ZONE\n   AREA = 100\n   HEIGHT = 3\n   ACTIVITY = 2\n   DHW-GENERATOR = \"" +
                     generator + "\"\n   ..\n";
  if (!withWalls) return text;
  for (const char* o : {"South", "East", "North", "West"}) {
    text += "\"" + name + " " + o + "\" = WALL\n   TYPE-ENV = Wall\n   TYPE = Exterior\n   CONSTRUCTION = \"Wall\"\n"
            "   ORIENTATION = " + o + "\n   AREA = 30\n   LENGTH = 10\n   PITCH = 90\n   ..\n"
            "\"" + name + " " + o + " window\" = WINDOW\n   GLASS = \"Glazing\"\n   AREA = 8\n   ..\n";
  }
  return text;
}

// Twenty generators of ten bare zones give 5 shared objects, 20 x 2 for heaters and solar systems,
// 20 systems and 200 zones: 265 in the text. One generator of 200 walled zones gives 5 + 2 + 1 +
// 1800 = 1808.
std::string Building(int generators, int zonesPerGenerator, bool withWalls) {
  std::string text =
      "\"Building\" = GENERAL\n   WEATHER = LON\n   ..\n\"Compliance\" = COMPLIANCE\n   BR-TYPE = England\n   ..\n"
      "\"Wall\" = CONSTRUCTION\n   TYPE = U_VALUE\n   U-VALUE = 0.26\n   CM = ( 150, 150 )\n   ..\n"
      "\"Glazing\" = GLASS\n   LIG-SOL-TRANS = 0.72\n   TOT-SOL-TRANS = 0.42\n   U-VALUE = 1.4\n   ..\n"
      "\"Shower\" = SHOWER\n   WWHRS-FITTED = YES\n   HEAT-REC-SEFF = 0.5\n   PUMP-USED = YES\n   PUMP-POWER = 20\n   ..\n";
  for (int g = 1; g <= generators; ++g) {
    const std::string name = "Heater " + std::to_string(g);
    text += "\"" + name +
            "\" = DHW-GENERATOR\n   HEAT-GEN-TYPE = Stand-alone water heater\n   DHW-GEN-SEFF = 0.9\n"
            "   STORE-SYSTEM = YES\n   SEC-CIRCULATION = YES\n   SEC-CIRC-TS = YES\n"
            "   SHOWERS-SERVED-REF = ( \"Shower\" )\n   SHOWERS-SERVED-NUM = ( 4 )\n   ..\n"
            "\"Solar " + std::to_string(g) + "\" = SES\n   AREA = 4\n   SES-PRE-HEAT-TYPE = Combined cylinder\n   ..\n";
  }
  // System g holds the zones that name Heater g, and the g.z numbering keeps zone names unique
  // across the building.
  for (int g = 1; g <= generators; ++g) {
    text += "\"System " + std::to_string(g) +
            "\" = HVAC-SYSTEM\n   TYPE = Central heating using water: radiators\n   HEAT-SSEFF = 0.89\n   ..\n";
    for (int z = 1; z <= zonesPerGenerator; ++z) {
      text += Zone("Zone " + std::to_string(g) + "." + std::to_string(z), "Heater " + std::to_string(g), withWalls);
    }
  }
  return text;
}

// A loaded building whose zones carry what the zone steps give the generators.
std::unique_ptr<PROJECT> Loaded(const std::string& label, int generators, int zonesPerGenerator, bool withWalls) {
  // The label keeps the two buildings' files apart; a later run overwrites them.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("tolv-bench-hot-water-" + label);
  std::filesystem::create_directories(folder);
  const std::string input = (folder / "building.inp").string();
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before Init reads it.
  std::ofstream(input, std::ios::binary) << Building(generators, zonesPerGenerator, withWalls);
  ShippedLibraries& l = Shipped();
  auto project = std::make_unique<PROJECT>();
  project->Init(kData + "/csv/tolv.csv", input, l.defaults, l.tables, l.activityDb, l.hvgTables, "NORMAL");
  BOC& store = project->inputStore;
  Monthly demand;
  demand.fill(300);
  Monthly loss;
  loss.fill(15);
  // Only Init has run here, not the project's Calc, so these keys are written by hand before any
  // generator is timed.
  for (int i = 0; i < store.ObjectCount(); ++i) {
    if (store.Object(i).ClassName() == "ZONE") {
      WriteMonthly(store, i, "Q-DHW", demand);
      WriteMonthly(store, i, "DHW-DIST-LOSS", loss);
      store.ModKey(i, "HW-SHOWER-FRACTION", "0.3");
    }
    if (store.Object(i).ClassName() == "DHW-GENERATOR") store.ModKey(i, "ACTIVATED", "YES");
  }
  return project;
}

// One iteration runs the chain of every generator once, so items are iterations times generators.
void RunChains(benchmark::State& state, PROJECT& project) {
  ShippedLibraries& l = Shipped();
  for (auto _ : state) {
    for (DHW_GENERATOR& g : project.dhwGenerators) g.Calc(l.defaults, l.tables, project.inputStore, l.hvgTables);
  }
  const auto generators = static_cast<int64_t>(project.dhwGenerators.size());
  state.SetItemsProcessed(state.iterations() * generators);
  state.counters["objects"] = project.inputStore.ObjectCount();
  // The inverted rate is seconds divided by the value, and the factor 1e-6 turns that into
  // microseconds. For example, 1000 iterations of 20 generators give 0.02; in 0.5 s that is 0.5 /
  // 0.02 = 25 microseconds per generator.
  state.counters["per_generator_us"] = benchmark::Counter(
      static_cast<double>(state.iterations() * generators) * 1e-6,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TwentyGeneratorsOfTenZones(benchmark::State& state) {
  // Static because the benchmark library may call this function several times while it settles the
  // iteration count; the building is loaded only once, outside the timed loop.
  static std::unique_ptr<PROJECT> project = Loaded("twenty", 20, 10, false);
  RunChains(state, *project);
}
// The reported time is for all 20 generators; per_generator_us gives the share of one.
BENCHMARK(BM_TwentyGeneratorsOfTenZones)->Unit(benchmark::kMicrosecond);

void BM_OneGeneratorOf200ZonesWithWalls(benchmark::State& state) {
  static std::unique_ptr<PROJECT> project = Loaded("two-hundred", 1, 200, true);
  RunChains(state, *project);
}
BENCHMARK(BM_OneGeneratorOf200ZonesWithWalls)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  ::unsetenv("TOLV_SECRETS");
  SetSecretsFolder(kData + "/");
  SetLogConsole(nullptr);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
