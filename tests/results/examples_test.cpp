// The result files of the shipped examples, run through the engine as a user runs it: the
// office's files byte for byte against their golden files (date line masked), and the summary
// file of both examples read back and checked against the building totals in the store and
// against the sum of its own end uses and fuels.
//
// The run writes the engineering, hot-water and overheating reports; the summary file is written
// by the assessment steps against a comparison building, here as the green-deal and Section 63
// runs write it, against the building itself.
//
// After a deliberate change of a layout or of a calculation step, TOLV_UPDATE_GOLDEN=1
// rewrites the golden files; read the difference before committing it.
#include "results_test_support.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::QuietLog;
using testing_support::TextOf;

struct ExampleRun {
  std::unique_ptr<TOLV> controller = std::make_unique<TOLV>();
  project_testing::Run run;
  std::string stem;  // the input path without ".inp"

  PROJECT& Actual() { return controller->slots[kActualSlot]; }
  BOC& Store() { return Actual().inputStore; }
  int General() { return Actual().generalPos; }
  // The summary file of the building against itself.
  std::string WriteSummary() {
    Actual().Results(run.inputPath, controller->defaults, controller->tables, Actual());
    return TextOf(stem + "_sim.csv");
  }
};

std::unique_ptr<ExampleRun> RunExample(const QuietLog& log, const std::string& example) {
  auto r = std::make_unique<ExampleRun>();
  r->run = project_testing::RunInput(
      log, testing_support::ReadBytes(std::string(TOLV_SOURCE_DIR) + "/examples/" + example), r->controller.get());
  EXPECT_EQ(r->run.status, 0) << log.Console();
  r->stem = r->run.inputPath.substr(0, r->run.inputPath.size() - 4);
  return r;
}

// The date line of the banner is the one line that differs between runs.
std::string MaskDate(std::string text) {
  const std::string head = "                  Date: ";
  const size_t at = text.find("\n" + head);
  if (at == std::string::npos) return text;
  const size_t from = at + 1 + head.size();
  return text.replace(from, text.find('\n', from) - from, "<date>");
}

std::string GoldenPath(const std::string& name) { return results_testing::Fixture("golden/office/" + name); }

void ExpectGolden(const std::string& name, const std::string& text) {
  if (std::getenv("TOLV_UPDATE_GOLDEN") != nullptr) {
    testing_support::WriteBytes(GoldenPath(name), text);
    return;
  }
  EXPECT_EQ(text, testing_support::ReadBytes(GoldenPath(name))) << "result file " << name;
}

TEST(ExampleFiles, TheOfficeWritesItsFilesAsTheirGoldenFiles) {
  QuietLog log;
  auto office = RunExample(log, "office.inp");
  ASSERT_EQ(office->run.status, 0);
  // The example checks its overheating risk, so the run writes all three of the actual step.
  ExpectGolden("office.sim", MaskDate(TextOf(office->stem + ".sim")));
  ExpectGolden("office_sim.hws", MaskDate(TextOf(office->stem + "_sim.hws")));
  ExpectGolden("office_sim.ovh", MaskDate(TextOf(office->stem + "_sim.ovh")));
  ExpectGolden("office_sim.csv", MaskDate(office->WriteSummary()));
}

// ---- Reading the summary file back ----

using Row = std::vector<std::string>;

Row Cells(const std::string& line) {
  Row cells;
  size_t start = 0;
  for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
    cells.push_back(line.substr(start, comma - start));
  cells.push_back(line.substr(start));
  return cells;
}

// The rows of the block under a title line, up to the next title.
std::vector<Row> Block(const std::string& text, const std::string& title) {
  std::vector<Row> rows;
  size_t at = text.find("\n" + title + "\n");
  if (at == std::string::npos) {
    ADD_FAILURE() << "no block " << title;
    return rows;
  }
  at = text.find('\n', at + 1) + 1;
  for (size_t end; at < text.size() && (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = text.substr(at, end - at);
    if (line.rfind("REPORT- ", 0) == 0) break;
    rows.push_back(Cells(line));
  }
  return rows;
}

const Row& RowOf(const std::vector<Row>& block, const std::string& label) {
  for (const Row& row : block)
    if (!row.empty() && row[0] == label) return row;
  static const Row none;
  ADD_FAILURE() << "no row " << label;
  return none;
}

double Cell(const Row& row, size_t column) {
  if (column >= row.size()) {
    ADD_FAILURE() << "row " << (row.empty() ? "" : row[0]) << " has no column " << column;
    return 0.0;
  }
  char* end = nullptr;
  const double x = std::strtod(row[column].c_str(), &end);
  EXPECT_TRUE(end != row[column].c_str() && *end == '\0') << "not a number: \"" << row[column] << "\"";
  EXPECT_TRUE(std::isfinite(x)) << row[column];
  return x;
}

// Six significant digits in the file, and again in the store: a relative 1e-5 of the largest
// term, with a floor for sums of values that cancel.
void ExpectClose(double file, double expected, double scale, const std::string& what) {
  EXPECT_NEAR(file, expected, 1e-5 * std::max({std::fabs(file), std::fabs(expected), scale}) + 1e-9) << what;
}

const std::string kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Columns of the kWh end-use block.
constexpr size_t kEndUseColumns = 5;  // heating, cooling, auxiliary, lighting, hot water
constexpr size_t kAll = 6, kEquipment = 8, kAllWithEquipment = 9, kChpDisplaced = 17;
// Columns of the kWh fuel block: twelve fuels, their sum, a blank cell, displaced, net.
constexpr size_t kFuels = 12, kFuelAll = 13, kDisplaced = 15, kNet = 16;

void ExpectSummaryReadsBack(ExampleRun& r, const std::string& example) {
  SCOPED_TRACE(example);
  const std::string csv = r.WriteSummary();
  const BOC& store = r.Store();
  const int g = r.General();
  const double area = store.Vnum(g, "AREA");
  ASSERT_GT(area, 0.0);

  // End uses: each annual cell is the building total per m2; every "All" is the sum of the five
  // regulated end uses less what combined heat and power displaces, month by month and for the
  // year, and the annual "All" is the sum of the months.
  const std::vector<Row> uses = Block(csv, "REPORT- Energy consumption by End Uses (kWh/m2): ");
  const Row& sum = RowOf(uses, "SUM");
  const char* keywords[] = {"KWH-HEAT", "KWH-COOL", "KWH-AUX", "KWH-LI", "KWH-DHW"};
  for (size_t c = 0; c < kEndUseColumns; ++c) {
    ExpectClose(Cell(sum, c + 1) * area, store.Vnum(g, keywords[c]), 0, keywords[c]);
  }
  ExpectClose(Cell(sum, kEquipment) * area, store.Vnum(g, "KWH-EQUP"), 0, "KWH-EQUP");
  double monthsAll = 0.0, monthsScale = 0.0;
  for (const std::string& month : kMonths) {
    const Row& row = RowOf(uses, month);
    double all = -Cell(row, kChpDisplaced), scale = std::fabs(all);
    for (size_t c = 1; c <= kEndUseColumns; ++c) all += Cell(row, c), scale += std::fabs(Cell(row, c));
    ExpectClose(Cell(row, kAll), all, scale, month + " All");
    ExpectClose(Cell(row, kAllWithEquipment), Cell(row, kAll) + Cell(row, kEquipment), scale, month + " All+Equipment");
    monthsAll += Cell(row, kAll);
    monthsScale += scale;
  }
  ExpectClose(Cell(sum, kAll), monthsAll, monthsScale, "SUM All");

  // Fuels: "All" is the sum of the fuel columns, the net figure "All" less the displaced
  // energy, which is the building's displaced total; CO2 and primary energy close on the
  // building's totals.
  const std::vector<Row> fuels = Block(csv, "REPORT- Energy consumption by Fuel Type (kWh/m2): PROJECT");
  const Row& fuelSum = RowOf(fuels, "SUM");
  double fuelAll = 0.0, fuelScale = 0.0;
  for (size_t c = 1; c <= kFuels; ++c) fuelAll += Cell(fuelSum, c), fuelScale += std::fabs(Cell(fuelSum, c));
  ExpectClose(Cell(fuelSum, kFuelAll), fuelAll, fuelScale, "fuel SUM All");
  ExpectClose(Cell(fuelSum, kDisplaced) * area, store.Vnum(g, "KWH-DISP"), 0, "KWH-DISP");
  ExpectClose(Cell(fuelSum, kNet), Cell(fuelSum, kFuelAll) - Cell(fuelSum, kDisplaced), fuelScale, "fuel SUM net");
  const Row& co2 = RowOf(fuels, "kgCO2/m2");
  ExpectClose(Cell(co2, kNet) * area, store.Vnum(g, "KG-CO2"), 0, "KG-CO2");
  ExpectClose(Cell(co2, kDisplaced) * area, store.Vnum(g, "KG-CO2-DISP"), 0, "KG-CO2-DISP");
  const Row& primary = RowOf(fuels, "Primary Energy kWh/m2");
  ExpectClose(Cell(primary, kNet) * area, store.Vnum(g, "KWH-PRIM"), 0, "KWH-PRIM");

  // Each fuel column is that fuel's delivered energy, CO2 and primary energy as the building
  // totals keep them (fuel codes 1 to 10, 12 and 13; grid-displaced electricity has no column),
  // and the building does use some fuel.
  const GENERAL& record = r.Actual().generals.front();
  const size_t fuelOfColumn[kFuels] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12};
  std::vector<const Row*> monthRows;
  for (const std::string& month : kMonths) monthRows.push_back(&RowOf(fuels, month));
  for (size_t c = 1; c <= kFuels; ++c) {
    const size_t fuel = fuelOfColumn[c - 1];
    const std::string what = "fuel code " + std::to_string(fuel + 1);
    ExpectClose(Cell(fuelSum, c) * area, record.KWH_FUEL[fuel], 0, what + " kWh");
    ExpectClose(Cell(co2, c) * area, record.KG_CO2_FUEL[fuel], 0, what + " CO2");
    ExpectClose(Cell(primary, c) * area, record.KWH_PRIM_FUEL[fuel], 0, what + " primary");
    for (size_t m = 0; m < 12; ++m)
      ExpectClose(Cell(*monthRows[m], c) * area, record.KWH_FUEL_M[m][fuel], 0, what + " " + kMonths[m]);
  }
  EXPECT_GT(Cell(fuelSum, kFuelAll), 0.0);
  EXPECT_GT(Cell(co2, kFuelAll), 0.0);
}

// The internal-gains section turns the zone's people and appliance gains into MJ with the factor
// the zone's own gains step used (one factor for gains held as monthly accumulations, the days
// of the month for mean powers), so its four parts add up to the zone's total in every month.
// The office is calculated once as shipped and once with its open-plan office holding mean
// powers.
TEST(ExampleFiles, InternalGainsAddUpToTheZoneTotalWhateverForm) {
  const std::string shipped = testing_support::ReadBytes(std::string(TOLV_SOURCE_DIR) + "/examples/office.inp");
  const std::string zoneHead = "\"Open-plan office\" = ZONE\n";
  ASSERT_NE(shipped.find(zoneHead), std::string::npos);
  std::string meanPowers = shipped;
  meanPowers.insert(meanPowers.find(zoneHead) + zoneHead.size(), "   ACT-DBS-ACU = NO\n");
  for (const std::string& text : {shipped, meanPowers}) {
    QuietLog log;
    auto loaded = project_testing::LoadText(log, text, {}, "office.inp");
    ASSERT_FALSE(loaded.stopped) << log.Console();
    project_testing::Libraries& l = project_testing::Shipped();
    PROJECT& p = *loaded.project;
    p.Calc(l.defaults, l.tables, l.hvgTables);
    const std::string section = p.Report_ld_i(l.defaults, l.tables);
    const std::string title = "REPORT- LD-I Details of Internal heat production for zone: ";
    int zones = 0;
    double occupantGains = 0.0;
    for (size_t at = section.find(title); at != std::string::npos; at = section.find(title, at + 1)) {
      const std::string zone = section.substr(at + title.size(), section.find('\n', at) - at - title.size());
      const std::vector<Row> rows = Block(section, title + zone);
      ++zones;
      for (const std::string& month : kMonths) {
        const Row& row = RowOf(rows, month);
        double parts = 0.0, scale = 0.0;
        for (size_t c = 1; c <= 4; ++c) parts += Cell(row, c), scale += std::fabs(Cell(row, c));
        ExpectClose(Cell(row, 5), parts, scale, zone + " " + month);
      }
      occupantGains += Cell(RowOf(rows, "SUM"), 1);
    }
    EXPECT_EQ(zones, 4);
    EXPECT_GT(occupantGains, 0.0);
  }
}

TEST(ExampleFiles, TheSummaryOfBothExamplesReadsBackAsTheBuildingTotals) {
  for (const char* example : {"office.inp", "mixed.inp"}) {
    QuietLog log;
    auto r = RunExample(log, example);
    ASSERT_EQ(r->run.status, 0) << example;
    ExpectSummaryReadsBack(*r, example);
  }
}

}  // namespace
