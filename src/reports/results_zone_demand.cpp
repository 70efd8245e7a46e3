// The zone cooling and heating demand sections of the engineering report: per zone the monthly
// heat balance behind its room demand (gains, losses, ratios, the time constant, the
// intermittency reduction and the demand) with the annual sums of the energies.
#include <algorithm>
#include <cstring>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "core/boc.h"
#include "project/project.h"
#include "reports/results_frame.h"
#include "reports/results_reads.h"

namespace {

struct Column {
  const char* keyword;
  bool summed;  // energies (MJ) are summed in the "SUM" row; ratios and hours are not
  // The intermittency reductions are computed only when the building asks for them; otherwise
  // they hold what the input left, which may be fewer than twelve values.
  bool mayBeShort = false;
};

// The columns of a zone's balance, each a monthly list.
constexpr size_t kColumns = 14;

struct BalanceSection {
  FixedText title;     // the line before the title, and the title before the zone's name
  FixedText headings;  // after the area: the names line, the units line and the line after it
  Column columns[kColumns];
};

constexpr FixedLines kCoolingTitle("\nREPORT- LD-C Details of Cooling demand for zone: ");
constexpr FixedLines kCoolingHeadings(
    ",Qi,Qsun;t,Qsun;nt,Qsc,Qtr,Qvent+inf,QventNC,Rb;cool,Qloss,glratio,a-factor,Tau-cool,a-cool;red,"
    "Qdem;cool;m;room\n"
    "Month,MJ,MJ,MJ,MJ,MJ,MJ,MJ,ratio,MJ,ratio,ratio,hours,ratio,MJ\n"
    ",,,,,,,,,,,,\n");
constexpr BalanceSection kCooling = {
    kCoolingTitle.Text(),
    kCoolingHeadings.Text(),
    {{"Q-I", true},
     {"Q-SUN-T", true},
     {"Q-SUN-NT", true},
     {"Q-SC-COOL", true},
     {"Q-TR-COOL", true},
     {"Q-VENT-COOL", true},
     {"Q-VENT-COOL-NC", true},
     {"R-B-COOL", false},
     {"Q-LOSS-COOL", true},
     {"GAIN-LOSS-RATIO-C", false},
     {"A-FACTOR-COOL", false},
     {"TAU-COOL", false},
     {"COOL-INTERMIT-RED", false, true},
     {"Q-DEM-COOL-M-ROOM", true}},
};

constexpr FixedLines kHeatingTitle("\nREPORT- LD-H Details of Heating demand for zone: ");
constexpr FixedLines kHeatingHeadings(
    ",Qi,Qsun,Qsun;nt,Qsc,Qscd,Qtr,Qvent+inf,glratio,Rb;heat,Qgain,a-factor,Tau-heat,a-heat;red,Qdem;heat;m;room\n"
    "Month,MJ,MJ,MJ,MJ,MJ,MJ,MJ,ratio,ratio,MJ,ratio,hours,ratio,MJ\n"
    "\n");
constexpr BalanceSection kHeating = {
    kHeatingTitle.Text(),
    kHeatingHeadings.Text(),
    {{"Q-I", true},
     {"Q-SUN", true},
     {"Q-SUN-NT", true},
     {"Q-SC-HEAT", true},
     {"Q-SC-HEAT-DIRECT", true},
     {"Q-TR-HEAT", true},
     {"Q-VENT-HEAT", true},
     {"GAIN-LOSS-RATIO-H", false},
     {"R-B-HEAT", false},
     {"Q-GAIN-HEAT", true},
     {"A-FACTOR-HEAT", false},
     {"TAU-HEAT", false},
     {"HEAT-INTERMIT-RED", false, true},
     {"Q-DEM-HEAT-M-ROOM", true}},
};

constexpr FixedLines kBalanceSumLabel("\nSUM");
constexpr FixedLines kBalanceSumEnd(",\n");

// What a zone's block is written from.
struct ZoneBalance {
  int position;
  double area;
  std::span<const double> lists[kColumns];
};

void BalanceBlocks(const BOC& store, const std::deque<HVAC>& hvacs, const BalanceSection& section,
                   results::SectionText& out) {
  results::KeywordRead reads[kColumns];
  for (size_t c = 0; c < kColumns; ++c) reads[c] = results::KeywordRead(section.columns[c].keyword);
  const results::KeywordRead areaRead("AREA");

  // Every zone's lists first, in one quick pass whose reads overlap; each list once, and a list
  // the calculation always writes must hold its twelve months.
  std::vector<ZoneBalance> zones;
  for (const HVAC& hvac : hvacs) {
    for (const ZONE& zone : hvac.zones) {
      ZoneBalance& z = zones.emplace_back();
      z.position = zone.position;
      for (size_t c = 0; c < kColumns; ++c) {
        z.lists[c] = section.columns[c].mayBeShort ? reads[c].Value(store, zone.position).Numbers()
                                                   : results::MonthlyList(store, zone.position, reads[c]);
      }
      z.area = areaRead.Number(store, zone.position);
    }
  }

  TextBuilder& text = out.Text();
  reports::FigureTexts& figures = out.Figures();
  for (const ZoneBalance& z : zones) {
    out << section.title << store.Object(z.position).name << results::kRuleLines.Text() << z.area
        << section.headings;
    // The months at hand in local arrays, which the text written cannot overlap, and the sums,
    // each column added month by month as the rows go.
    const double* months[kColumns];
    size_t held[kColumns];
    double sums[kColumns];
    bool allHeld = true;
    for (size_t c = 0; c < kColumns; ++c) {
      months[c] = z.lists[c].data();
      held[c] = std::min<size_t>(z.lists[c].size(), 12);
      allHeld = allHeld && held[c] == 12;
      // Added month by month in order; twelve months (every list but a short one) in a loop of
      // fixed length, which the compiler lays out whole.
      double sum = 0.0;
      if (held[c] == 12) {
        for (size_t m = 0; m < 12; ++m) sum += months[c][m];
      } else {
        for (size_t m = 0; m < held[c]; ++m) sum += months[c][m];
      }
      sums[c] = sum;
    }
    for (size_t m = 0; m < 12; ++m) {
      // A month's row in one piece of room: its label, then "," and a figure per column, and its
      // line end.
      constexpr size_t kLabel = 3;
      char* at = text.Room(kLabel + kColumns * (1 + kNumberTextMax) + 2);
      std::memcpy(at, results::kMonthLabels[m].data(), kLabel);
      at += kLabel;
      if (allHeld) {
        for (size_t c = 0; c < kColumns; ++c) {
          *at++ = ',';
          at = figures.Write(at, months[c][m]);
        }
      } else {
        for (size_t c = 0; c < kColumns; ++c) {
          *at++ = ',';
          // A month that a shorter list does not hold is an empty cell.
          if (m < held[c]) at = figures.Write(at, months[c][m]);
        }
      }
      text.Advance(text.PutLineEnd(at));
    }
    out << kBalanceSumLabel.Text();
    results::Cells sumRow(out, kColumns * (1 + kNumberTextMax));
    for (size_t c = 0; c < kColumns; ++c) {
      sumRow << ',';
      if (section.columns[c].summed) sumRow << sums[c];
    }
    sumRow.End();
    out << kBalanceSumEnd.Text();
  }
}

}  // namespace

void PROJECT::Report_ld_c(PROJECTDefaults&, PROJECTTables&, results::SectionText& out) {
  BalanceBlocks(inputStore, hvacs, kCooling, out);
}

void PROJECT::Report_ld_h(PROJECTDefaults&, PROJECTTables&, results::SectionText& out) {
  BalanceBlocks(inputStore, hvacs, kHeating, out);
}

std::string PROJECT::Report_ld_c(PROJECTDefaults& defaults, PROJECTTables& tables) {
  return results::SectionString([&](results::SectionText& out) { Report_ld_c(defaults, tables, out); });
}

std::string PROJECT::Report_ld_h(PROJECTDefaults& defaults, PROJECTTables& tables) {
  return results::SectionString([&](results::SectionText& out) { Report_ld_h(defaults, tables, out); });
}
