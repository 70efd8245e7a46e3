// The energy per floor area sections: the building's delivered energy per m2 by end use, and
// each HVAC system's, from the annual totals that the calculation stored.
#include <string>

#include "core/boc.h"
#include "project/project.h"
#include "reports/results_frame.h"

void PROJECT::Report_PEPS(PROJECTDefaults&, PROJECTTables&, results::SectionText& out) {
  const BOC& store = inputStore;
  const int g = generalPos;
  const double area = store.Vnum(g, "AREA");
  const double heating = store.Vnum(g, "KWH-HEAT") / area;
  const double cooling = store.Vnum(g, "KWH-COOL") / area;
  const double auxiliary = store.Vnum(g, "KWH-AUX") / area;
  const double lighting = store.Vnum(g, "KWH-LI") / area;
  const double hotWater = store.Vnum(g, "KWH-DHW") / area;
  // The stored total leaves equipment out; it has columns of its own.
  const double total = store.Vnum(g, "KWH-TOTAL") / area;
  const double equipment = store.Vnum(g, "KWH-EQUP") / area;
  const double displacedChp = store.Vnum(g, "KWH-CHP") / area;

  out << "\nREPORT- PEPS Project Energy Performance. Delivered energy consumption \n" << results::kRule << '\n'
      << ",HEATING,COOLING,AUX,LIGHT,HOT WATER,TOTAL,,EQUIP,TOTAL+EQUIP,,DISP_CHP,TOTAL+DISP_CHP\n"
      << "kWh/m2," << heating << ',' << cooling << ',' << auxiliary << ',' << lighting << ',' << hotWater << ','
      << total << ",," << equipment << ',' << equipment + total << ",," << displacedChp << ','
      << total + displacedChp << "\n\n";
}

void PROJECT::Report_BEPS(PROJECTDefaults&, PROJECTTables&, results::SectionText& out) {
  const BOC& store = inputStore;
  for (const HVAC& hvac : hvacs) {
    const int s = hvac.position;
    const double area = store.Vnum(s, "AREA");
    if (!(area > 0)) continue;  // a system that serves no floor area has no block
    const double heating = store.Vnum(s, "KWH-HEAT") / area;
    const double cooling = store.Vnum(s, "KWH-COOL") / area;
    const double auxiliary = store.Vnum(s, "KWH-AUX") / area;
    const double equipment = store.Vnum(s, "KWH-EQUP") / area;
    const double lighting = store.Vnum(s, "KWH-LI") / area;
    // A system's total takes its equipment in.
    const double total = heating + cooling + auxiliary + equipment + lighting;
    out << "\nREPORT- HVAC Energy performance for HVAC: " << store.Object(s).name << '\n' << results::kRule << '\n'
        << area << ",HEATING,COOLING,AUX,LIGHT,EQUP,TOTAL\n"
        << "kWh/m2," << heating << ',' << cooling << ',' << auxiliary << ',' << lighting << ',' << equipment << ','
        << total << ",\n\n";
  }
}

std::string PROJECT::Report_PEPS(PROJECTDefaults& defaults, PROJECTTables& tables) {
  return results::SectionString([&](results::SectionText& out) { Report_PEPS(defaults, tables, out); });
}

std::string PROJECT::Report_BEPS(PROJECTDefaults& defaults, PROJECTTables& tables) {
  return results::SectionString([&](results::SectionText& out) { Report_BEPS(defaults, tables, out); });
}
