// Metering objects: each meter joins the metered-data object before it, numbered from 0 within
// it, and none of them changes a result of the building.
#include "renewables_test_support.h"

#include <map>
#include <string>

using namespace renewables_testing;

namespace {

// A heated zone, which the building totals need, and the on-site generators.
const std::string kArray = project_testing::HvacSystem("System") + project_testing::Zone("Zone") +
    "\"Roof array\" = PVS\n   KW-PEAK = 3\n   AREA = 16\n   ..\n"
    "\"Turbine\" = WIND-GENERATOR\n   AREA = 10\n   POWER = 5\n   HUB-HEIGHT = 12\n   ..\n";

const char* kMeters =
    "\"Meters 2023\" = METERED-DATA\n   ..\n"
    "\"Gas 2023\" = METER\n   FUEL-TYPE = Natural Gas\n   ..\n"
    "\"Electricity 2023\" = METER\n   FUEL-TYPE = Grid Supplied Electricity\n   ..\n"
    "\"Meters 2024\" = METERED-DATA\n   ..\n"
    "\"Gas 2024\" = METER\n   ..\n"
    "\"Electricity 2024\" = METER\n   ..\n";

// Every keyword text of the objects of the store that are not metering objects, by object name.
std::map<std::string, std::string> Results(const BOC& store) {
  std::map<std::string, std::string> values;
  for (int i = 0; i < store.ObjectCount(); ++i) {
    const BObject& o = store.Object(i);
    if (o.ClassName() == "METER" || o.ClassName() == "METERED-DATA") continue;
    o.ForEachByName([&](const std::string& name, const KeywordValue& value) { values[o.name + " " + name] = value.Text(); });
  }
  return values;
}

TEST(Meters, JoinTheirMeteredDataAndChangeNoResult) {
  QuietLog log;
  Loaded with = LoadText(log, Preamble("", "   BR-TYPE = England\n") + kArray + kMeters, {}, "with.inp");
  Loaded without = LoadText(log, Preamble("", "   BR-TYPE = England\n") + kArray, {}, "without.inp");
  ASSERT_FALSE(with.stopped || without.stopped) << log.Console();

  const PROJECT& p = *with.project;
  ASSERT_EQ(p.meteredData.size(), 2u);
  const BOC& store = with.Store();
  for (size_t d = 0; d < 2; ++d) {
    const METERED_DATA& data = p.meteredData[d];
    EXPECT_EQ(data.ordinal, static_cast<int>(d));
    ASSERT_EQ(data.meters.size(), 2u);
    for (int k = 0; k < 2; ++k) {
      const METER& meter = data.meters[static_cast<size_t>(k)];
      EXPECT_EQ(meter.ordinal, k);
      EXPECT_EQ(meter.parentPosition, data.position);
      EXPECT_EQ(meter.parentOrdinal, data.ordinal);
      EXPECT_EQ(store.Object(meter.position).ClassName(), "METER");
    }
  }
  EXPECT_EQ(store.Object(p.meteredData[1].meters[0].position).name, "Gas 2024");

  Libraries& shipped = Shipped();
  with.project->Calc(shipped.defaults, shipped.tables, shipped.hvgTables);
  without.project->Calc(shipped.defaults, shipped.tables, shipped.hvgTables);
  auto a = Results(with.Store());
  auto b = Results(without.Store());
  // The files differ in name only.
  a.erase("Building PATH-FILE-ENGINE");
  b.erase("Building PATH-FILE-ENGINE");
  EXPECT_EQ(a, b);
}

TEST(Meters, ResetEmptiesTheMeterListAndKeepsTheHead) {
  QuietLog log;
  Loaded l = LoadText(log, Preamble() + kMeters);
  METERED_DATA& data = l.project->meteredData[1];
  const int position = data.position;
  data.Reset();
  data.Reset();
  EXPECT_TRUE(data.meters.empty());
  EXPECT_EQ(data.position, position);
  EXPECT_EQ(data.ordinal, 1);
}

}  // namespace
