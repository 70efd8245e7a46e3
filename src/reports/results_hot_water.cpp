// The hot-water storage report: per hot-water generator whether it has a store and a secondary
// circulation loop, with the store's volume and losses and the loop's losses, pump power and
// length.
#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "project/project.h"
#include "reports/results_frame.h"

void PROJECT::Report_dhw(PROJECTDefaults&, PROJECTTables&, results::SectionText& out) {
  const BOC& store = inputStore;
  for (const DHW_GENERATOR& generator : dhwGenerators) {
    const int d = generator.position;
    const std::string storage = store.Vtext(d, "STORE-SYSTEM");
    const std::string circulation = store.Vtext(d, "SEC-CIRCULATION");
    out << "\nREPORT- Details of Storage System and Secondary Circulation for HWS:  " << store.Object(d).name << '\n'
        << results::kWideRule << '\n'
        << "Storage system,HWS iVREN ID,Storage volume,Storage losses,,Secondary circulation,Circulation losses,"
           "Pump power,Loop length\n"
        << "yes/no,ID,Litres,MJ/month,,yes/no,W/m,kW,m\n"
        << storage << ',';
    out.Whole(store.Vnum(d, "IVREN-ID"));
    out << ',';
    // The store's and the loop's figures stand only where the generator has them.
    if (storage == "YES") {
      out << redondea(store.Vnum(d, "STORE-VOL"), 1) << ',' << redondea(store.Vnum(d, "STORE-LOSS"), 2) << ',';
    } else {
      out << ",,";
    }
    out << ',' << circulation << ',';
    if (circulation == "YES") {
      out << redondea(store.Vnum(d, "SEC-CIRC-LOSS/M"), 2) << ',' << redondea(store.Vnum(d, "SEC-PUMP-POWER"), 3)
          << ',' << redondea(store.Vnum(d, "SEC-LOOP-LENGTH"), 1) << ',';
    } else {
      out << ",,,";
    }
    out << '\n';
  }
  out << '\n';
}

std::string PROJECT::Report_dhw(PROJECTDefaults& defaults, PROJECTTables& tables) {
  return results::SectionString([&](results::SectionText& out) { Report_dhw(defaults, tables, out); });
}
