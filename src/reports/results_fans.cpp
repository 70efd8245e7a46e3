// The fan auxiliary energy section of the engineering report: one row per zone with the power
// terms, air flows and fan power figures behind its fan energy, and that energy per m2 by month.
#include <iterator>
#include <string>

#include "core/boc.h"
#include "project/project.h"
#include "reports/results_frame.h"
#include "reports/results_reads.h"

namespace {

// The order here is the column order: the sixteen keywords must match, one for one, the names and
// units from Pint to FPS in the heading text below.
constexpr const char* kFigures[] = {"AE-PIG", "AE-PLG",  "AE-PSG",  "AE-PSC",  "AE-PFL",  "AE-PVL",
                                    "AE-PIL", "AE-PSH",  "AE-SCR",  "AE-FAR",  "AE-FPS1", "AE-FPS2",
                                    "AE-FPS3", "AE-FPS4", "AE-FPS5", "AE-FPS"};

}  // namespace

void PROJECT::Report_sv_ae(PROJECTDefaults&, PROJECTTables&, results::SectionText& out) {
  const BOC& store = inputStore;
  out << "\nREPORT- SV-AE Details of Auxiliary energy for fans in zones: \n" << results::kRule << '\n'
      << ",Pint,Plight,Psol,PSC,Pfab,Pvent,Pinf,PSH,SCR,FAR,FPS1,FPS2,FPS3,FPS4,FPS5,FPS,,"
         "AE-Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec\n"
      << "Zone,W/m2,W/m2,W/m2,W/m2,W/m2,W/m2,W/m2,W/m2,l/s/m2,l/s/m2,W/m2,W/m2,W/m2,W/m2,W/m2,W/m2,,"
         "kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2\n";
  // The reads are set up once, ahead of the loops, and serve every zone of every system.
  results::KeywordRead figures[std::size(kFigures)];
  for (size_t k = 0; k < std::size(kFigures); ++k) figures[k] = results::KeywordRead(kFigures[k]);
  const results::KeywordRead fanRead("AE-FAN");
  for (const HVAC& hvac : hvacs) {
    for (const ZONE& zone : hvac.zones) {
      const int z = zone.position;
      // The monthly values are written as stored, with no division by the zone's area here, under
      // a kWh/m2 heading.
      const std::span<const double> fan = results::MonthlyList(store, z, fanRead);
      out << '\n' << store.Object(z).name;
      // The room covers 28 figures (16 and 12 months) and 30 separator bytes: 16 commas, the ",,"
      // and 12 trailing commas. A new column must enlarge it, since its end is asserted only after
      // the writing. The zone's name, of no fixed length, goes out before the run opens.
      results::Cells cells(out, std::size(kFigures) * (1 + kNumberTextMax) + 2 + 12 * (kNumberTextMax + 1));
      for (const results::KeywordRead& figure : figures) cells << ',' << figure.Number(store, z);
      cells << ",,";
      for (size_t m = 0; m < 12; ++m) cells << fan[m] << ',';
      // Until this call the builder has not taken the row's cells, so nothing may go to `out` in
      // between.
      cells.End();
    }
  }
  // Each row starts with its line feed, so this one ends the last row.
  out << '\n';
}

std::string PROJECT::Report_sv_ae(PROJECTDefaults& defaults, PROJECTTables& tables) {
  return results::SectionString([&](results::SectionText& out) { Report_sv_ae(defaults, tables, out); });
}
