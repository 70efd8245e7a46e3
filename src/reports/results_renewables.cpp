// The low and zero carbon sections: the electricity of the building's photovoltaic arrays,
// wind turbines and combined heat and power generator beside what the totals count as
// displaced, the heat of its solar water heating and transpired collectors, and the CO2 and
// primary energy that the generated electricity displaces. The first also stores the annual
// generation that the building-level reports and the audit blocks read.
#include <array>
#include <string>
#include <vector>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "model/codes.h"
#include "project/project.h"
#include "reports/results_frame.h"

namespace {

using Months = std::array<double, 12>;

// The year and the months are held apart because they can come from different keywords: for
// generators the year is "KWH-DISP" and the months "KWH-DISP-M", and nothing here makes them
// agree. For the two heat sources the year is the sum of the months. Electricity is in kWh and
// heat in MJ.
struct Generation {
  double year = 0.0;
  Months months{};
};

// The generators of one kind, each counted its "MULTIPLIER" times.
template <class Generators>
Generation Generated(const BOC& store, const Generators& generators) {
  // Starts at zero, so a building without generators of this kind gets zeros in its columns.
  Generation g;
  for (const auto& generator : generators) {
    const double multiplier = store.Vnum(generator.position, "MULTIPLIER");
    // An array giving 1000 kWh with a multiplier of 3 adds 3000 kWh; the months below are scaled
    // the same way.
    g.year += store.Vnum(generator.position, "KWH-DISP") * multiplier;
    const std::span<const double> months = results::MonthlyList(store, generator.position, "KWH-DISP-M");
    for (size_t m = 0; m < 12; ++m) g.months[m] += months[m] * multiplier;
  }
  return g;
}

// CO2 (kg) and primary energy (kWh) that a kind of generator displaces.
struct Displaced {
  double co2 = 0.0;
  double primary = 0.0;
};

// Sums both figures over the generators of one kind, each weighted by its multiplier; with none
// the result stays zero.
template <class Generators>
Displaced DisplacedBy(const BOC& store, const Generators& generators) {
  Displaced d;
  for (const auto& generator : generators) {
    const double multiplier = store.Vnum(generator.position, "MULTIPLIER");
    d.co2 += store.Vnum(generator.position, "KG-CO2-DISP") * multiplier;
    d.primary += store.Vnum(generator.position, "KWH-PRIM-DISP") * multiplier;
  }
  return d;
}

}  // namespace

// Gathers every source first, then stores the annual totals for the whole building, and last
// prints the figures per m2 of building area.
void PROJECT::Report_RENEWABLES(PROJECTDefaults&, PROJECTTables&, results::SectionText& out) {
  const BOC& store = inputStore;
  const int g = generalPos;
  const double displacedYear = store.Vnum(g, "KWH-DISP");
  // The span views the list without owning it and is read again only in the printing loop, after
  // the ModKeyNumber calls, so its values must stay in place until then.
  const std::span<const double> displacedMonths = results::MonthlyList(store, g, "KWH-DISP-M");

  const Generation pv = Generated(store, photovoltaics);
  const Generation wind = Generated(store, windGenerators);
  // Only the first combined heat and power generator counts, once.
  Generation chp;
  // Calling front() on an empty container is undefined, so without a generator chp keeps its
  // zeros.
  if (!chpGenerators.empty()) {
    const int at = chpGenerators.front().position;
    chp.year = store.Vnum(at, "KWH-DISP");
    const std::span<const double> months = results::MonthlyList(store, at, "KWH-DISP-M");
    for (size_t m = 0; m < 12; ++m) chp.months[m] = months[m];
  }
  Generation solarWater;
  for (const DHW_GENERATOR& generator : dhwGenerators) {
    // The heat is added as held, with no multiplier, and the year is built from the same twelve
    // values.
    const std::span<const double> heat = results::MonthlyList(store, generator.position, "Q-SES-DHW");
    for (size_t m = 0; m < 12; ++m) {
      solarWater.months[m] += heat[m];
      solarWater.year += heat[m];
    }
  }
  // Transpired collector heat counts as far as the zone's heating can use it.
  Generation collectors;
  for (const HVAC& hvac : hvacs) {
    for (const ZONE& zone : hvac.zones) {
      const std::span<const double> utilisation = results::MonthlyList(store, zone.position, "R-B-HEAT");
      const double multiplier = store.Vnum(zone.position, "MULTIPLIER");
      const std::span<const double> heat = results::MonthlyList(store, zone.position, "Q-SC-HEAT");
      for (size_t m = 0; m < 12; ++m) {
        // With 100 MJ of heat, a zone multiplier of 2 and a utilisation of 0.6, 120 MJ count as
        // useful.
        const double useful = heat[m] * multiplier * utilisation[m];
        collectors.months[m] += useful;
        collectors.year += useful;
      }
    }
  }

  // These are building totals, not yet divided by the area. Solar water heat is turned from MJ
  // into kWh for the store only; its printed column stays in MJ. Collector heat is printed but not
  // stored.
  inputStore.ModKeyNumber(g, "KWH-PVS", pv.year);
  inputStore.ModKeyNumber(g, "KWH-WIND", wind.year);
  inputStore.ModKeyNumber(g, "KWH-CHP", chp.year);
  inputStore.ModKeyNumber(g, "KWH-SES", solarWater.year / codes::kMjPerKwh);

  const double area = store.Vnum(g, "AREA");
  out << "\nREPORT- Energy produced by LZC technologies \n" << results::kRule << '\n'
      << area << ",PVS,Wind,CHP,TOTAL,Displaced,,SES,SC\n"
      << "Month,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,,MJ/m2,MJ/m2\n\n";
  // TOTAL adds only the three electricity sources. Over 200 m2, 500, 100 and 400 kWh print as 2.5,
  // 0.5 and 2 with a total of 5.
  for (size_t m = 0; m < 12; ++m) {
    out << results::kMonthLabels[m] << ',' << pv.months[m] / area << ',' << wind.months[m] / area << ','
        << chp.months[m] / area << ',' << (pv.months[m] + wind.months[m] + chp.months[m]) / area << ','
        << displacedMonths[m] / area << ",," << solarWater.months[m] / area << ',' << collectors.months[m] / area
        << '\n';
  }
  // The electricity cells here use the separately held annual figures, so they need not equal the
  // sum of the months above.
  out << "\nSUM," << pv.year / area << ',' << wind.year / area << ',' << chp.year / area << ','
      << (pv.year + wind.year + chp.year) / area << ',' << displacedYear / area << ",," << solarWater.year / area
      << ',' << collectors.year / area << '\n';
}

void PROJECT::Report_KGCO2_DISP(PROJECTDefaults&, PROJECTTables&, results::SectionText& out) {
  const BOC& store = inputStore;
  const int g = generalPos;
  // Taken from the compliance object rather than the general one, and printed as it is in both
  // rows, not divided by the area.
  const double shellAndCoreRatio = store.Vnum(compliancePos, "SC-ACTUAL-RATIO");
  const double buildingCo2 = store.Vnum(g, "KG-CO2-DISP");
  const double buildingPrimary = store.Vnum(g, "KWH-PRIM-DISP");
  const double area = store.Vnum(g, "AREA");

  const Displaced pv = DisplacedBy(store, photovoltaics);
  const Displaced wind = DisplacedBy(store, windGenerators);
  Displaced chp;
  // As in the energy section, the first generator alone is taken, without its multiplier.
  if (!chpGenerators.empty()) {
    chp.co2 = store.Vnum(chpGenerators.front().position, "KG-CO2-DISP");
    chp.primary = store.Vnum(chpGenerators.front().position, "KWH-PRIM-DISP");
  }

  out << "\nREPORT- CO2 emissions and primary energy equivalent to renewables-generated electricity \n"
      << results::kRule << '\n'
      << ",PVS,Wind,CHP,TOTAL,Displaced,,S&C Actual ratio\n"
      << "kgCO2/m2," << pv.co2 / area << ',' << wind.co2 / area << ',' << chp.co2 / area << ','
      << (pv.co2 + wind.co2 + chp.co2) / area << ',' << buildingCo2 / area << ",," << shellAndCoreRatio << ",\n"
      << "kWh/m2," << pv.primary / area << ',' << wind.primary / area << ',' << chp.primary / area << ','
      << (pv.primary + wind.primary + chp.primary) / area << ',' << buildingPrimary / area << ",,"
      << shellAndCoreRatio << ",\n\n";
}

// Gives the section as a string; producing it also stores the four annual figures, as the streamed
// form does.
std::string PROJECT::Report_RENEWABLES(PROJECTDefaults& defaults, PROJECTTables& tables) {
  return results::SectionString([&](results::SectionText& out) { Report_RENEWABLES(defaults, tables, out); });
}

// The string form of the displacement section, which only reads the store.
std::string PROJECT::Report_KGCO2_DISP(PROJECTDefaults& defaults, PROJECTTables& tables) {
  return results::SectionString([&](results::SectionText& out) { Report_KGCO2_DISP(defaults, tables, out); });
}
