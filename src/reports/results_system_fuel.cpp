// The system energy-by-fuel section of the engineering report: per HVAC system its monthly
// energy by fuel per m2 of the floor area it serves, in MJ and in kWh.
#include <string>

#include "core/boc.h"
#include "project/project.h"
#include "reports/results_frame.h"

namespace {

constexpr FixedLines kFuelSumLabel("\nSUM");
constexpr FixedLines kMegajouleUnits(
    "\nMonth,MJ/m2,MJ/m2,MJ/m2,MJ/m2,MJ/m2,MJ/m2,MJ/m2,MJ/m2,MJ/m2,MJ/m2,MJ/m2,MJ/m2,MJ/m2\n\n");
constexpr FixedLines kKilowattHourUnits(
    "\nMonth,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2\n\n");

// One block: month rows from the system's table, the annual row from its year's values, and
// under "All" the sum of the monthly "All" cells.
void FuelBlock(const char* title, const FixedText& units, const std::string& name, double area,
               const FuelTable& table, results::SectionText& out) {
  out << '\n' << title << name << results::kRuleLines.Text() << area << ',' << results::kFuelNames << units;
  double sumAll = 0.0;
  for (size_t m = 0; m < 12; ++m) {
    out << results::kMonthLabels[m];
    const double all = results::FuelCells(table[m], area, out);
    sumAll += all;
    results::Cells end(out, 1 + kNumberTextMax);
    end << ',' << all;
    end.EndLine();
  }
  out << kFuelSumLabel.Text();
  results::FuelCells(table[kYearRow], area, out);
  results::Cells end(out, 1 + kNumberTextMax);
  end << ',' << sumAll;
  end.EndLine();
}

}  // namespace

void PROJECT::Report_HVAC_FUEL(PROJECTDefaults&, PROJECTTables&, results::SectionText& out) {
  const BOC& store = inputStore;
  for (const HVAC& hvac : hvacs) {
    const double area = store.Vnum(hvac.position, "AREA");
    if (!(area > 0)) continue;  // a system that serves no floor area has no blocks
    const std::string& name = store.Object(hvac.position).name;
    FuelBlock("REPORT- HVAC Energy consumption by Fuel Type (MJ/m2): ", kMegajouleUnits.Text(), name, area,
              hvac.mj_fuel, out);
    FuelBlock("REPORT- HVAC Energy consumption by Fuel Type (kWh/m2): ", kKilowattHourUnits.Text(), name, area,
              hvac.kwh_fuel, out);
  }
}

std::string PROJECT::Report_HVAC_FUEL(PROJECTDefaults& defaults, PROJECTTables& tables) {
  return results::SectionString([&](results::SectionText& out) { Report_HVAC_FUEL(defaults, tables, out); });
}
