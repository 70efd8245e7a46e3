// The zone internal gains section of the engineering report: per zone the monthly gains from
// people, appliances, lighting and ventilation with their total, and four lighting figures.
#include <array>
#include <string>

#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/project.h"
#include "reports/results_frame.h"

namespace {

using MonthFactors = std::array<double, 12>;

// MJ per unit of the zone's activity gains per m2 in each month, as the zone's internal gains
// take them: held as monthly accumulations they convert in one factor, held as mean powers
// over the days of the month.
MonthFactors GainFactors(PROJECTDefaults& defaults, PROJECTTables& tables, const BOC& store, int zone) {
  MonthFactors factors;
  if (store.Vcod(zone, "ACT-DBS-ACU") == "YES") {
    factors.fill(defaults.Value("D008ACU"));
  } else {
    const double mjPerWattDay = defaults.Value("D008");
    for (int m = 0; m < 12; ++m) factors[static_cast<size_t>(m)] = mjPerWattDay * tables.Value("NJ", 1, m + 1);
  }
  return factors;
}

}  // namespace

void PROJECT::Report_ld_i(PROJECTDefaults& defaults, PROJECTTables& tables, results::SectionText& out) {
  const BOC& store = inputStore;
  for (const HVAC& hvac : hvacs) {
    for (const ZONE& zone : hvac.zones) {
      const int z = zone.position;
      const double area = store.Vnum(z, "AREA");
      const MonthFactors factors = GainFactors(defaults, tables, store, z);
      const std::vector<double>* lists[5] = {
          &results::MonthlyList(store, z, "PERS-HG-SEN"), &results::MonthlyList(store, z, "EQUP-HG-SEN"),
          &results::MonthlyList(store, z, "Q-I-LI"), &results::MonthlyList(store, z, "Q-I-VENT"),
          &results::MonthlyList(store, z, "Q-I")};

      out << "\nREPORT- LD-I Details of Internal heat production for zone: " << store.Object(z).name << '\n'
          << results::kRule << '\n'
          << area << ",Qi;pers,Qi;app,Qi;li,Qi;vent,Qi,Light Power Dens,DL%,LFE,W/F\n"
          << "Month,MJ,MJ,MJ,MJ,MJ,W/m2,%,W/m2.100lux,\n"
          << ",,,,,," << store.Vnum(z, "LIGHT-PW") << ',' << store.Vnum(z, "LIGHT-DL-AREA-PERC") << ','
          << store.Vnum(z, "LIGHT-FACTOR-EQU") << ',' << store.Vnum(z, "LIGHT-WALL/FLOOR-AREA") << '\n';
      double sums[5] = {};
      for (size_t m = 0; m < 12; ++m) {
        const double scale = area * factors[m];
        out << results::kMonthLabels[m] << ',';
        for (size_t c = 0; c < 5; ++c) {
          // People and appliances are held per m2; the other three are the zone's MJ.
          const double value = (*lists[c])[m] * (c < 2 ? scale : 1.0);
          sums[c] += value;
          out << value << ',';
        }
        out << '\n';
      }
      out << "\nSUM," << sums[0] << ',' << sums[1] << ',' << sums[2] << ',' << sums[3] << ',' << sums[4] << '\n';
    }
  }
}

std::string PROJECT::Report_ld_i(PROJECTDefaults& defaults, PROJECTTables& tables) {
  return results::SectionString([&](results::SectionText& out) { Report_ld_i(defaults, tables, out); });
}
