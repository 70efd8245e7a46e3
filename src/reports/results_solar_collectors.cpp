// The solar collectors section of the engineering report: for each solar air collector, wall by
// wall, the monthly inputs and results of its calculation; a transpired collector with the wind
// speed, irradiance, outdoor and set-point temperatures and, per operating mode, its air flow
// and heat-transfer terms, a non-transpired one with its heat, fan energy and air flow.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "core/runstop.h"
#include "library/PROJECTLibraryTab.h"
#include "envelope/envelope_rules.h"
#include "project/project.h"
#include "reports/results_frame.h"

namespace {

constexpr int kTranspired = 1;  // "TYPE-COLLECTOR"
constexpr int kFixedFlow = 1;   // "OPERATION-TYPE": one operating mode; the others have four
constexpr double kKelvin = 273.15;

// Element n (from 0) of a list of the collector; a list that does not reach it stops the run
// naming the collector and the keyword.
double Element(const BOC& store, int collector, const char* keyword, size_t n) {
  return store.V1lnum(collector, keyword, static_cast<int>(n));
}

// A list of the collector found once, when its first element is read (as Element reads it, so
// that a list a block never reads is never looked for), and its elements then taken by position.
class CollectorList {
 public:
  CollectorList(const BOC& store, int collector, const char* keyword)
      : store_(store), collector_(collector), keyword_(keyword) {}
  double operator[](size_t n) {
    if (!found_) {
      list_ = store_.Value(collector_, keyword_).Numbers();
      found_ = true;
    }
    if (n >= list_.size()) return Element(store_, collector_, keyword_, n);  // the store's stop
    return list_[n];
  }

 private:
  const BOC& store_;
  int collector_;
  const char* keyword_;
  bool found_ = false;
  std::span<const double> list_;
};

// The name of the wall at the store position that element w of "WALL-ID" holds, taken toward
// zero; a position outside the store stops the run.
const std::string& WallName(const BOC& store, int collector, size_t wall) {
  const double at = Element(store, collector, "WALL-ID", wall);
  if (!(at > -1 && at < store.ObjectCount())) {
    StopRun("[" + store.Object(collector).name + "] WALL-ID holds " + num2string(at, -1) +
            ", which is not the position of an object\n");
  }
  return store.Object(static_cast<int>(at)).name;
}

// The terms that a transpired collector keeps per operating mode, wall and month.
constexpr const char* kTransferTerms[] = {"REP-HC", "REP-T", "REP-HR", "REP-CEFF", "REP-INC-TDEL", "REP-TACT"};

constexpr FixedLines kTranspiredTitle("\nREPORT- LD-SC Details of solar inputs from Transpired Solar Collector: ");

void TranspiredBlock(const BOC& store, int c, const std::array<double, 12>& outdoor, results::SectionText& out) {
  const double area = store.Vnum(c, "AREA");
  const size_t modes = store.Vcodid(c, "OPERATION-TYPE") == kFixedFlow ? 1 : 4;
  const int walls = store.Vint(c, "WALL-N");
  out << kTranspiredTitle.Text() << store.Object(c).name << results::kRuleLines.Text() << area
      << ",m2,Absortivity: " << store.Vcod(c, "ABSORTIVITY") << ",\n"
      << ",Uinf,Gsun,Tamb,Tset,Qsc,AuxEner,,";
  for (size_t k = 0; k < modes; ++k) out << "Air flow,hc,t,hr,Ceff,DeltaT,Tact,,";
  out << "\nMonth,m/s,W/m2,K,C,MJ,kWh,,";
  for (size_t k = 0; k < modes; ++k) out << "m3/s,,,,ratio,K,K,,";
  out << "\n\n";
  CollectorList wallAreas(store, c, "INWALL-AREA");
  CollectorList windSpeeds(store, c, "REP-WIND-SPEED");
  CollectorList solarGains(store, c, "REP-SOLAR-GAIN");
  CollectorList setPoints(store, c, "ZONE-SET-POINT");
  CollectorList heat(store, c, "REP-Q-TSC");
  CollectorList auxiliary(store, c, "KWH-AUX");
  CollectorList airFlows(store, c, "REP-AIR-FLOW-RATE");
  std::array<CollectorList, std::size(kTransferTerms)> terms = {
      CollectorList(store, c, kTransferTerms[0]), CollectorList(store, c, kTransferTerms[1]),
      CollectorList(store, c, kTransferTerms[2]), CollectorList(store, c, kTransferTerms[3]),
      CollectorList(store, c, kTransferTerms[4]), CollectorList(store, c, kTransferTerms[5])};
  for (int w = 0; w < walls; ++w) {
    const size_t wall = static_cast<size_t>(w);
    const double wallArea = wallAreas[wall];
    // The collector's fan energy and air flow belong to all its walls, shared by area.
    const double share = area > 0 ? wallArea / area : 0.0;
    out << wallArea << ",Uinf,Gsun,Tamb,Tset,Qtsc,AuxEner,from Wall: " << WallName(store, c, wall) << ",\n";
    for (size_t m = 0; m < 12; ++m) {
      const size_t wm = 12 * wall + m;
      results::Cells row(out, 3 + 6 * (kNumberTextMax + 1) + 1 + modes * (8 * (kNumberTextMax + 1) + 1));
      row << results::kMonthLabels[m] << ',' << windSpeeds[wm] << ',' << solarGains[wm] << ',' << outdoor[m] << ','
          << setPoints[m] << ',' << heat[wm] << ',' << auxiliary[m] * share << ",,";
      for (size_t k = 0; k < modes; ++k) {
        row << airFlows[12 * k + m] * share << ',';
        const size_t at = 12 * static_cast<size_t>(walls) * k + wm;
        for (CollectorList& term : terms) row << term[at] << ',';
        row << ',';
      }
      row.EndLine();
    }
  }
  out << '\n';
}

void NonTranspiredBlock(const BOC& store, int c, results::SectionText& out) {
  const double area = store.Vnum(c, "AREA");
  const int walls = store.Vint(c, "WALL-N");
  out << "\nREPORT- LD-SC Details of solar inputs from Non-transpired Solar Collector: " << store.Object(c).name
      << '\n'
      << results::kRule << '\n'
      << area << ",m2,\n"
      << ",Qntsc,AuxEner,,\n"
      << "Month,MJ,kWh,,m3/s,\n\n";
  for (int w = 0; w < walls; ++w) {
    const size_t wall = static_cast<size_t>(w);
    const double wallArea = Element(store, c, "INWALL-AREA", wall);
    const double share = area > 0 ? wallArea / area : 0.0;
    out << wallArea << ",Qntsc,AuxEner,from Wall: " << WallName(store, c, wall) << ",\n";
    for (size_t m = 0; m < 12; ++m) {
      out << results::kMonthLabels[m] << ',' << Element(store, c, "Q-NTSC", 12 * wall + m) << ','
          << Element(store, c, "KWH-AUX", m) * share << ",," << Element(store, c, "AIR-FLOW-RATE", m) * share
          << '\n';
    }
  }
  out << '\n';
}

}  // namespace

void PROJECT::Report_ld_sc(PROJECTDefaults&, PROJECTTables& tables, results::SectionText& out) {
  const BOC& store = inputStore;
  if (solarCollectors.empty()) return;

  // The outdoor temperature of each month in kelvin, from the building's weather.
  const std::string outdoorTable = "T003" + envelope::WeatherSuffix(store, generalPos);
  std::array<double, 12> outdoor;
  for (int m = 0; m < 12; ++m) outdoor[static_cast<size_t>(m)] = tables.Value(outdoorTable, 1, m + 1) + kKelvin;

  for (const SOLAR_COLLECTOR& collector : solarCollectors) {
    const int c = collector.position;
    if (store.Vcodid(c, "TYPE-COLLECTOR") == kTranspired) {
      TranspiredBlock(store, c, outdoor, out);
    } else {
      NonTranspiredBlock(store, c, out);
    }
  }
}

std::string PROJECT::Report_ld_sc(PROJECTDefaults& defaults, PROJECTTables& tables) {
  return results::SectionString([&](results::SectionText& out) { Report_ld_sc(defaults, tables, out); });
}
