// The building end-use section: the building's monthly delivered energy per m2 by end use, in MJ
// and in kWh, less the electricity that its combined heat and power generator displaces, with
// the heat that generator supplies.
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "core/boc.h"
#include "model/codes.h"
#include "project/project.h"
#include "reports/results_frame.h"

namespace {

using Months = std::array<double, 12>;


// The monthly lists of the end uses in the column order heating, cooling, auxiliary, lighting,
// hot water, and equipment last; the annual keywords in the same order.
struct EndUseKeywords {
  const char* months[6];
  const char* year[6];
};

constexpr EndUseKeywords kMegajoules = {{"Q-HEAT-M", "Q-COOL-M", "Q-AUX-M", "Q-LI-M", "Q-DHW-M", "Q-EQUP-M"},
                                        {"Q-HEAT", "Q-COOL", "Q-AUX", "Q-LI", "Q-DHW", "Q-EQUP"}};
constexpr EndUseKeywords kKilowattHours = {
    {"KWH-HEAT-M", "KWH-COOL-M", "KWH-AUX-M", "KWH-LI-M", "KWH-DHW-M", "KWH-EQUP-M"},
    {"KWH-HEAT", "KWH-COOL", "KWH-AUX", "KWH-LI", "KWH-DHW", "KWH-EQUP"}};

// The first combined heat and power generator's monthly lists (twelve zeros without one).
struct ChpMonths {
  Months displaced{}, heat{}, coolingHeat{}, hotWater{};
};

ChpMonths ReadChp(const BOC& store, const std::deque<CHP_GENERATOR>& generators) {
  ChpMonths chp;
  if (generators.empty()) return chp;
  const int at = generators.front().position;
  const char* const keywords[4] = {"KWH-DISP-M", "KWH-HEAT-M", "KWH-HEATCOOL-M", "KWH-DHW-M"};
  Months* const lists[4] = {&chp.displaced, &chp.heat, &chp.coolingHeat, &chp.hotWater};
  for (size_t k = 0; k < 4; ++k) {
    const std::span<const double> list = results::MonthlyList(store, at, keywords[k]);
    for (size_t m = 0; m < 12; ++m) (*lists[k])[m] = list[m];
  }
  return chp;
}

// The month rows and the "SUM" row of one block up to "All+Equipment"; "All" is the regulated
// end uses less the displaced electricity (in the block's unit). The kWh block goes on with the
// generator's heat after each row's last cell, through `tail`.
template <class Tail>
void EndUseRows(const BOC& store, int general, const EndUseKeywords& keywords, double area,
                const Months& displaced, double displacedUnit, Tail tail, results::SectionText& out) {
  std::span<const double> lists[6];
  for (size_t c = 0; c < 6; ++c) lists[c] = results::MonthlyList(store, general, keywords.months[c]);
  double sumAll = 0.0;
  for (size_t m = 0; m < 12; ++m) {
    const double heating = lists[0][m], cooling = lists[1][m], auxiliary = lists[2][m];
    const double lighting = lists[3][m], hotWater = lists[4][m], equipment = lists[5][m];
    const double all =
        (heating + cooling + auxiliary + hotWater + lighting - displacedUnit * displaced[m]) / area;
    sumAll += all;
    out << results::kMonthLabels[m] << ',' << heating / area << ',' << cooling / area << ',' << auxiliary / area
        << ',' << lighting / area << ',' << hotWater / area << ',' << all << ",," << equipment / area << ','
        << equipment / area + all;
    tail(m, out);
    out << '\n';
  }
  out << "\nSUM";
  for (size_t c = 0; c < 5; ++c) out << ',' << store.Vnum(general, keywords.year[c]) / area;
  const double equipment = store.Vnum(general, keywords.year[5]) / area;
  out << ',' << sumAll << ",," << equipment << ',' << equipment + sumAll;
  tail(12, out);
  out << '\n';
}

}  // namespace

void PROJECT::Report_END_USES(PROJECTDefaults&, PROJECTTables&, results::SectionText& out) {
  const BOC& store = inputStore;
  const int g = generalPos;
  const double area = store.Vnum(g, "AREA");
  const ChpMonths chp = ReadChp(store, chpGenerators);

  out << "\nREPORT- Energy consumption by End Uses (MJ/m2): \n" << results::kRule << '\n'
      << area << ",Heating,Cooling,Aux Energy,Lighting,Hot Water,All,,Equipment,All+Equipment\n"
      << "Month,MJ/m2,MJ/m2,MJ/m2,MJ/m2,MJ/m2,MJ/m2,,MJ/m2,MJ/m2,\n\n";
  EndUseRows(store, g, kMegajoules, area, chp.displaced, codes::kMjPerKwh,
             [](size_t, results::SectionText&) {}, out);

  out << "\nREPORT- Energy consumption by End Uses (kWh/m2): \n" << results::kRule << '\n'
      << area
      << ",Heating,Cooling,Aux Energy,Lighting,Hot Water,All,,Equipment,All+Equipment,,,CHP_Heat,CHP_Cool,CHP_HW,"
         "CHP_All,,CHP_Displaced\n"
      << "Month,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,,kWh/m2,kWh/m2,,,kWh/m2,kWh/m2,kWh/m2,kWh/m2,,kWh/m2\n\n";
  // The generator's heat and displaced electricity by month, and (row 12) of the year.
  double heatSum = 0.0, coolSum = 0.0, hotWaterSum = 0.0, displacedSum = 0.0;
  for (size_t m = 0; m < 12; ++m) {
    heatSum += chp.heat[m];
    coolSum += chp.coolingHeat[m];
    hotWaterSum += chp.hotWater[m];
    displacedSum += chp.displaced[m];
  }
  EndUseRows(store, g, kKilowattHours, area, chp.displaced, 1.0,
             [&](size_t m, results::SectionText& row) {
               const bool year = m == 12;
               const double heat = year ? heatSum : chp.heat[m];
               const double cool = year ? coolSum : chp.coolingHeat[m];
               const double hotWater = year ? hotWaterSum : chp.hotWater[m];
               const double displaced = year ? displacedSum : chp.displaced[m];
               row << ",,," << heat / area << ',' << cool / area << ',' << hotWater / area << ','
                   << (heat + cool + hotWater) / area << ",," << displaced / area;
             },
             out);
}

std::string PROJECT::Report_END_USES(PROJECTDefaults& defaults, PROJECTTables& tables) {
  return results::SectionString([&](results::SectionText& out) { Report_END_USES(defaults, tables, out); });
}
