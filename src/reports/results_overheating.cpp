// The overheating-risk report: one row per zone with its identifier, name and the risk level
// that the solar-gain check left in "SOLAR-GAIN-OVER-LIMIT".
#include <string>

#include "core/boc.h"
#include "project/project.h"
#include "reports/results_frame.h"

void PROJECT::Report_ovh(PROJECTDefaults&, PROJECTTables&, results::SectionText& out) {
  const BOC& store = inputStore;
  out << "\nREPORT- Details of Overheating Risk:  \n" << results::kWideRule << '\n'
      << ",ZONE name, ZONE iVREN ID,Overheating risk\n"
      << ",Name, ID,Level ID, Level text\n";
  // A row holds the zone's identifier, the level number, the zone's name and the level text, in
  // that order, as tools reading these files take them; the header lines name the same four
  // cells with the name first.
  for (const HVAC& hvac : hvacs) {
    for (const ZONE& zone : hvac.zones) {
      const int z = zone.position;
      out << "(+),";
      out.Whole(store.Vnum(z, "IVREN-ID"));
      out << ',' << store.Vcodid(z, "SOLAR-GAIN-OVER-LIMIT") << ',' << store.Object(z).name << ','
          << store.Vcod(z, "SOLAR-GAIN-OVER-LIMIT") << ",\n";
    }
  }
  out << '\n';
}

std::string PROJECT::Report_ovh(PROJECTDefaults& defaults, PROJECTTables& tables) {
  return results::SectionString([&](results::SectionText& out) { Report_ovh(defaults, tables, out); });
}
