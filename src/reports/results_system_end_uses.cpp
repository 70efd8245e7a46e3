// The system end-use section of the engineering report: per HVAC system its monthly heating and
// cooling demand and its energy consumption by end use in MJ and kWh, per m2 of the floor area
// it serves, closed by the building's demand over the systems that were reported.
#include <array>
#include <string>
#include <vector>

#include "core/boc.h"
#include "project/project.h"
#include "reports/results_frame.h"

namespace {

using Months = std::array<double, 12>;

constexpr FixedLines kDemandHeadings(
    ",Heating,Cooling,,,,All\n"
    "Month,MJ/m2,MJ/m2,,,,MJ/m2\n"
    "\n");
constexpr FixedLines kEndUseSumLabel("\nSUM");

// The demand block of a floor area: heating, cooling, three empty cells and both together, per m2.
void DemandBlock(const std::string& title, double area, const Months& heating, const Months& cooling,
                 const Months& both, results::SectionText& out) {
  out << '\n' << title << results::kRuleLines.Text() << area << kDemandHeadings.Text();
  double sumHeating = 0.0, sumCooling = 0.0, sumAll = 0.0;
  for (size_t m = 0; m < 12; ++m) {
    const double h = heating[m] / area;
    const double c = cooling[m] / area;
    const double all = both[m] / area;
    sumHeating += h;
    sumCooling += c;
    sumAll += all;
    results::Cells row(out, 3 + 6 + 3 * kNumberTextMax);
    row << results::kMonthLabels[m] << ',' << h << ',' << c << ",,,," << all;
    row.EndLine();
  }
  out << kEndUseSumLabel.Text();
  results::Cells sum(out, 6 + 3 * kNumberTextMax);
  sum << ',' << sumHeating << ',' << sumCooling << ",,,," << sumAll;
  sum.EndLine();
}

// A consumption block: five end uses and their sum, per m2.
void ConsumptionBlock(const BOC& store, int system, const char* title, const FixedText& headings,
                      const char* const (&keywords)[5], double area, results::SectionText& out) {
  std::span<const double> lists[5];
  for (size_t c = 0; c < 5; ++c) lists[c] = results::MonthlyList(store, system, keywords[c]);
  out << '\n' << title << store.Object(system).name << results::kRuleLines.Text() << area << headings;
  double sums[6] = {};
  for (size_t m = 0; m < 12; ++m) {
    results::Cells row(out, 3 + 6 * (1 + kNumberTextMax));
    row << results::kMonthLabels[m];
    double month = 0.0;
    for (size_t c = 0; c < 5; ++c) {
      const double value = lists[c][m] / area;
      month += lists[c][m];
      sums[c] += value;
      row << ',' << value;
    }
    const double all = month / area;
    sums[5] += all;
    row << ',' << all;
    row.EndLine();
  }
  out << kEndUseSumLabel.Text();
  results::Cells sum(out, 6 * (1 + kNumberTextMax));
  for (double value : sums) sum << ',' << value;
  sum.EndLine();
}

constexpr FixedLines kMegajouleHeadings(
    ",Heating,Cooling,Aux Energy,Equipment,Lighting,All\n"
    "Month,MJ/m2,MJ/m2,MJ/m2,MJ/m2,MJ/m2,MJ/m2\n"
    "\n");
constexpr FixedLines kKilowattHourHeadings(
    ",Heating,Cooling,Aux Energy,Equipment,Lighting,All\n"
    "Month,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2\n"
    "\n");

constexpr const char* kSystemMegajoules[5] = {"Q-PRIM-HEAT-M", "Q-PRIM-COOL-M", "Q-AUX-M", "Q-PRIM-EQUP-M", "Q-PRIM-LI-M"};
constexpr const char* kSystemKilowattHours[5] = {"KWH-HEAT-M", "KWH-COOL-M", "KWH-AUX-M", "KWH-EQUP-M", "KWH-LI-M"};

}  // namespace

void PROJECT::Report_HVAC_END_USES(PROJECTDefaults&, PROJECTTables&, results::SectionText& out) {
  const BOC& store = inputStore;
  double buildingArea = 0.0;
  Months buildingHeating{}, buildingCooling{}, buildingBoth{};
  for (const HVAC& hvac : hvacs) {
    const int s = hvac.position;
    const double area = store.Vnum(s, "AREA");
    if (!(area > 0)) continue;  // a system that serves no floor area has no blocks
    buildingArea += area;
    const std::span<const double> heatingList = results::MonthlyList(store, s, "Q-DEM-HEAT-M");
    const std::span<const double> coolingList = results::MonthlyList(store, s, "Q-DEM-COOL-M");
    Months heating, cooling, both;
    for (size_t m = 0; m < 12; ++m) {
      heating[m] = heatingList[m];
      cooling[m] = coolingList[m];
      both[m] = heating[m] + cooling[m];
      buildingHeating[m] += heating[m];
      buildingCooling[m] += cooling[m];
      buildingBoth[m] += both[m];
    }
    DemandBlock("REPORT- HVAC Energy demand by End Uses (MJ/m2): " + store.Object(s).name, area, heating, cooling,
                both, out);
    ConsumptionBlock(store, s, "REPORT- HVAC Energy consumption by End Uses (MJ/m2): ", kMegajouleHeadings.Text(),
                     kSystemMegajoules, area, out);
    ConsumptionBlock(store, s, "REPORT- HVAC Energy consumption by End Uses (kWh/m2): ",
                     kKilowattHourHeadings.Text(), kSystemKilowattHours, area, out);
  }
  // The building's demand per m2 of the systems' summed floor area: weighted by area.
  DemandBlock("REPORT- Energy demand by End Uses (MJ/m2):", buildingArea, buildingHeating, buildingCooling,
              buildingBoth, out);
}

std::string PROJECT::Report_HVAC_END_USES(PROJECTDefaults& defaults, PROJECTTables& tables) {
  return results::SectionString([&](results::SectionText& out) { Report_HVAC_END_USES(defaults, tables, out); });
}
