// The fan auxiliary energy section of the engineering report: one row per zone with the power
// terms, air flows and fan power figures behind its fan energy, and that energy per m2 by month.
#include <string>

#include "core/boc.h"
#include "model/project.h"
#include "reports/results_frame.h"

namespace {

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
  for (const HVAC& hvac : hvacs) {
    for (const ZONE& zone : hvac.zones) {
      const int z = zone.position;
      const std::vector<double>& fan = results::MonthlyList(store, z, "AE-FAN");
      out << '\n' << store.Object(z).name;
      for (const char* keyword : kFigures) out << ',' << store.Vnum(z, keyword);
      out << ",,";
      for (size_t m = 0; m < 12; ++m) out << fan[m] << ',';
    }
  }
  out << '\n';
}

std::string PROJECT::Report_sv_ae(PROJECTDefaults& defaults, PROJECTTables& tables) {
  return results::SectionString([&](results::SectionText& out) { Report_sv_ae(defaults, tables, out); });
}
