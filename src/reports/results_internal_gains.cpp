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
// over the days of the month. Each kind is read from the libraries once, when a zone first
// needs it.
class GainFactors {
 public:
  GainFactors(PROJECTDefaults& defaults, PROJECTTables& tables) : defaults_(defaults), tables_(tables) {}

  const MonthFactors& Of(const BOC& store, int zone, const results::KeywordRead& accumulated) {
    if (accumulated.CodeText(store, zone) == "YES") {
      if (!haveAccumulated_) {
        accumulated_.fill(defaults_.Value("D008ACU"));
        haveAccumulated_ = true;
      }
      return accumulated_;
    }
    if (!haveMeanPowers_) {
      const double mjPerWattDay = defaults_.Value("D008");
      for (int m = 0; m < 12; ++m) meanPowers_[static_cast<size_t>(m)] = mjPerWattDay * tables_.Value("NJ", 1, m + 1);
      haveMeanPowers_ = true;
    }
    return meanPowers_;
  }

 private:
  PROJECTDefaults& defaults_;
  PROJECTTables& tables_;
  MonthFactors accumulated_{};
  MonthFactors meanPowers_{};
  bool haveAccumulated_ = false;
  bool haveMeanPowers_ = false;
};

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

constexpr FixedLines kGainsTitle("\nREPORT- LD-I Details of Internal heat production for zone: ");
constexpr FixedLines kGainsHeadings(
    ",Qi;pers,Qi;app,Qi;li,Qi;vent,Qi,Light Power Dens,DL%,LFE,W/F\n"
    "Month,MJ,MJ,MJ,MJ,MJ,W/m2,%,W/m2.100lux,\n");
constexpr FixedLines kGainsSumLabel("\nSUM");

}  // namespace

void PROJECT::Report_ld_i(PROJECTDefaults& defaults, PROJECTTables& tables, results::SectionText& out) {
  const BOC& store = inputStore;
  const GainReads reads;
  GainFactors gainFactors(defaults, tables);
  for (const HVAC& hvac : hvacs) {
    for (const ZONE& zone : hvac.zones) {
      const int z = zone.position;
      const double area = reads.area.Number(store, z);
      const MonthFactors& factors = gainFactors.Of(store, z, reads.accumulated);
      std::span<const double> lists[5];
      for (size_t c = 0; c < 5; ++c) lists[c] = results::MonthlyList(store, z, reads.lists[c]);

      out << kGainsTitle.Text() << store.Object(z).name << results::kRuleLines.Text() << area << kGainsHeadings.Text();
      {
        results::Cells lighting(out, 6 + 4 * (1 + kNumberTextMax));
        lighting << std::string_view(",,,,,,") << reads.lighting[0].Number(store, z) << ','
                 << reads.lighting[1].Number(store, z) << ',' << reads.lighting[2].Number(store, z) << ','
                 << reads.lighting[3].Number(store, z);
        lighting.EndLine();
      }
      double sums[5] = {};
      for (size_t m = 0; m < 12; ++m) {
        const double scale = area * factors[m];
        results::Cells row(out, 4 + 5 * (kNumberTextMax + 1));
        row << results::kMonthLabels[m] << ',';
        for (size_t c = 0; c < 5; ++c) {
          // People and appliances are held per m2; the other three are the zone's MJ.
          const double value = lists[c][m] * (c < 2 ? scale : 1.0);
          sums[c] += value;
          row << value << ',';
        }
        row.EndLine();
      }
      out << kGainsSumLabel.Text();
      results::Cells sum(out, 1 + 5 * (kNumberTextMax + 1));
      sum << ',' << sums[0] << ',' << sums[1] << ',' << sums[2] << ',' << sums[3] << ',' << sums[4];
      sum.EndLine();
    }
  }
}

std::string PROJECT::Report_ld_i(PROJECTDefaults& defaults, PROJECTTables& tables) {
  return results::SectionString([&](results::SectionText& out) { Report_ld_i(defaults, tables, out); });
}
