// The zone solar gains section of the engineering report: each zone's wall, roof and floor
// areas beside the outcome of the solar-gain check (its limits, the zone's gain, whether the
// check applies and whether the zone fails it).
#include <string>

#include "core/boc.h"
#include "project/project.h"
#include "reports/results_frame.h"

namespace {

// The verdict cell: a zone the check does not apply to is "NA", otherwise it fails or passes.
const char* Verdict(const BOC& store, int zone) {
  const std::string check = store.Vcod(zone, "SOLAR-GAIN-CHECK");
  const std::string overLimit = store.Vcod(zone, "SOLAR-GAIN-OVER-LIMIT");
  if (check == "NO") return "NA";
  return overLimit == "YES" ? "Fail" : "OK";
}

// Element n (from 0) of the zone's limits. Where the check has not run the list holds what the
// input left, which may be shorter: a limit it does not hold is an empty cell.
void Limit(const BOC& store, int zone, size_t n, results::SectionText& out) {
  if (const double* value = results::ListElement(store, zone, "SOLAR-GAIN-LIMITS", n)) out << *value;
}

}  // namespace

void PROJECT::Report_ld_sg(PROJECTDefaults&, PROJECTTables&, results::SectionText& out) {
  const BOC& store = inputStore;
  out << "REPORT- LD-SG Details of Solar Gains for project: \n" << results::kRule << '\n'
      << ",Warea,Rarea,Farea,Wslimit,Rslimit,Fslimit,,Solar Limit,Solar Gain,Solar Check,Fail?,%over limit\n"
      << "Zone,m2,m2,m2,kWh,kWh,kWh,,kWh,kWh,Yes/No,Fail/OK/NA,%\n";
  for (const HVAC& hvac : hvacs) {
    for (const ZONE& zone : hvac.zones) {
      const int z = zone.position;
      out << '\n'
          << store.Object(z).name << ',' << store.Vnum(z, "AREA-WALL") << ',' << store.Vnum(z, "AREA-ROOF") << ','
          << store.Vnum(z, "AREA-FLOOR");
      for (size_t n = 0; n < 3; ++n) {
        out << ',';
        Limit(store, z, n, out);
      }
      out << ",,";
      Limit(store, z, 3, out);
      out << ',' << store.Vnum(z, "SOLAR-GAIN") << ',' << store.Vcod(z, "SOLAR-GAIN-CHECK") << ','
          << Verdict(store, z) << ',';
      Limit(store, z, 4, out);
      out << ',';
    }
  }
  out << '\n';
}

std::string PROJECT::Report_ld_sg(PROJECTDefaults& defaults, PROJECTTables& tables) {
  return results::SectionString([&](results::SectionText& out) { Report_ld_sg(defaults, tables, out); });
}
