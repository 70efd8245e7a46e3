// The zone internal gains section of the engineering report: per zone the monthly gains from
// people, appliances, lighting and ventilation with their total, and four lighting figures.
#include <array>
#include <string>

#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "project/project.h"
#include "reports/results_frame.h"
#include "reports/results_reads.h"

namespace {

using MonthFactors = std::array<double, 12>;

// MJ per unit of the zone's activity gains per m2 in each month, as the zone's internal gains
// take them: held as monthly accumulations they convert in one factor, held as mean powers
// over the days of the month.
MonthFactors GainFactors(PROJECTDefaults& defaults, PROJECTTables& tables, const BOC& store, int zone,
                         const results::KeywordRead& accumulated) {
  MonthFactors factors;
  if (accumulated.CodeText(store, zone) == "YES") {
    factors.fill(defaults.Value("D008ACU"));
  } else {
    const double mjPerWattDay = defaults.Value("D008");
    for (int m = 0; m < 12; ++m) factors[static_cast<size_t>(m)] = mjPerWattDay * tables.Value("NJ", 1, m + 1);
  }
  return factors;
}

// The keywords of the section, read by slot from zone after zone.
struct GainReads {
  results::KeywordRead area{"AREA"};
  results::KeywordRead accumulated{"ACT-DBS-ACU"};
  results::KeywordRead lists[5] = {results::KeywordRead("PERS-HG-SEN"), results::KeywordRead("EQUP-HG-SEN"),
                                   results::KeywordRead("Q-I-LI"), results::KeywordRead("Q-I-VENT"),
                                   results::KeywordRead("Q-I")};
  results::KeywordRead lighting[4] = {results::KeywordRead("LIGHT-PW"), results::KeywordRead("LIGHT-DL-AREA-PERC"),
                                      results::KeywordRead("LIGHT-FACTOR-EQU"),
                                      results::KeywordRead("LIGHT-WALL/FLOOR-AREA")};
};

}  // namespace

void PROJECT::Report_ld_i(PROJECTDefaults& defaults, PROJECTTables& tables, results::SectionText& out) {
  const BOC& store = inputStore;
  const GainReads reads;
  for (const HVAC& hvac : hvacs) {
    for (const ZONE& zone : hvac.zones) {
      const int z = zone.position;
      const double area = reads.area.Number(store, z);
      const MonthFactors factors = GainFactors(defaults, tables, store, z, reads.accumulated);
      std::span<const double> lists[5];
      for (size_t c = 0; c < 5; ++c) lists[c] = results::MonthlyList(store, z, reads.lists[c]);

      out << "\nREPORT- LD-I Details of Internal heat production for zone: " << store.Object(z).name << '\n'
          << results::kRule << '\n'
          << area << ",Qi;pers,Qi;app,Qi;li,Qi;vent,Qi,Light Power Dens,DL%,LFE,W/F\n"
          << "Month,MJ,MJ,MJ,MJ,MJ,W/m2,%,W/m2.100lux,\n"
          << ",,,,,," << reads.lighting[0].Number(store, z) << ',' << reads.lighting[1].Number(store, z) << ','
          << reads.lighting[2].Number(store, z) << ',' << reads.lighting[3].Number(store, z) << '\n';
      double sums[5] = {};
      for (size_t m = 0; m < 12; ++m) {
        const double scale = area * factors[m];
        out << results::kMonthLabels[m] << ',';
        for (size_t c = 0; c < 5; ++c) {
          // People and appliances are held per m2; the other three are the zone's MJ.
          const double value = lists[c][m] * (c < 2 ? scale : 1.0);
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
