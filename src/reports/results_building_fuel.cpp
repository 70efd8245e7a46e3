// The building fuel section: the building's monthly delivered energy per m2 by fuel in MJ and
// in kWh, set against the electricity displaced by on-site generation, with the building's CO2
// and primary energy by fuel.
#include <array>
#include <string>
#include <vector>

#include "core/boc.h"
#include "project/project.h"
#include "reports/results_frame.h"

namespace {

using ByFuel = std::array<double, kFuelCount>;

// The building's energy by fuel as the building totals keep it on the first general record of
// the project: rows 0 to 11 the months, row 12 the year.
struct BuildingFuelTables {
  FuelTable megajoules{};
  FuelTable kilowattHours{};
  ByFuel co2{};      // kg a year
  ByFuel primary{};  // kWh a year
};

BuildingFuelTables ReadBuildingFuel(const std::deque<GENERAL>& generals) {
  BuildingFuelTables t;
  if (generals.empty()) return t;
  const GENERAL& g = generals.front();
  for (size_t m = 0; m < 12; ++m) {
    t.megajoules[m] = g.Q_FUEL_M[m];
    t.kilowattHours[m] = g.KWH_FUEL_M[m];
  }
  t.megajoules[kYearRow] = g.Q_FUEL;
  t.kilowattHours[kYearRow] = g.KWH_FUEL;
  t.co2 = g.KG_CO2_FUEL;
  t.primary = g.KWH_PRIM_FUEL;
  return t;
}

// One block: the month rows, the "SUM" row and the CO2 row (and, in kWh, the primary-energy row).
void FuelBlock(const BOC& store, int general, double area, const FuelTable& table, const char* displacedMonths,
               const char* displacedYear, const ByFuel& co2, results::SectionText& out) {
  const std::span<const double> displaced = results::MonthlyList(store, general, displacedMonths);
  double sumAll = 0.0;
  for (size_t m = 0; m < 12; ++m) {
    out << results::kMonthLabels[m];
    const double all = results::FuelCells(table[m], area, out);
    sumAll += all;
    const double displacedPerArea = displaced[m] / area;
    out << ',' << all << ", ," << displacedPerArea << ',' << all - displacedPerArea << '\n';
  }
  const double displacedPerArea = store.Vnum(general, displacedYear) / area;
  out << "\nSUM";
  results::FuelCells(table[kYearRow], area, out);
  out << ',' << sumAll << ", ," << displacedPerArea << ',' << sumAll - displacedPerArea << '\n';

  // The CO2 before the displacement, the displaced CO2 and the net CO2 as the totals stored them.
  const double net = store.Vnum(general, "KG-CO2") / area;
  const double displacedCo2 = store.Vnum(general, "KG-CO2-DISP") / area;
  out << "kgCO2/m2";
  results::FuelCells(co2, area, out);
  out << ',' << net + displacedCo2 << ",," << displacedCo2 << ',' << net << '\n';
}

}  // namespace

void PROJECT::Report_FUEL(PROJECTDefaults&, PROJECTTables&, results::SectionText& out) {
  const BOC& store = inputStore;
  const int g = generalPos;
  const double area = store.Vnum(g, "AREA");
  const BuildingFuelTables tables = ReadBuildingFuel(generals);

  out << "\nREPORT- Energy consumption by Fuel Type (MJ/m2): PROJECT\n" << results::kRule << '\n'
      << area << ',' << results::kFuelNames << ", ,Displaced,All-Displaced\n"
      << "Month,MJ/m2,MJ/m2,MJ/m2,MJ/m2,MJ/m2,MJ/m2,MJ/m2,MJ/m2,MJ/m2,MJ/m2,MJ/m2,MJ/m2,MJ/m2, ,MJ/m2,MJ/m2\n\n";
  FuelBlock(store, g, area, tables.megajoules, "Q-DISP-M", "Q-DISP", tables.co2, out);

  out << "\nREPORT- Energy consumption by Fuel Type (kWh/m2): PROJECT\n" << results::kRule << '\n'
      << area << ',' << results::kFuelNames << ", ,Displaced,All-Displaced\n"
      << "Month,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2, ,kWh/m2,"
         "kWh/m2\n\n";
  FuelBlock(store, g, area, tables.kilowattHours, "KWH-DISP-M", "KWH-DISP", tables.co2, out);
  const double primary = store.Vnum(g, "KWH-PRIM") / area;
  const double displacedPrimary = store.Vnum(g, "KWH-PRIM-DISP") / area;
  out << "Primary Energy kWh/m2";
  results::FuelCells(tables.primary, area, out);
  out << ',' << primary + displacedPrimary << ", ," << displacedPrimary << ',' << primary << '\n';
}

std::string PROJECT::Report_FUEL(PROJECTDefaults& defaults, PROJECTTables& tables) {
  return results::SectionString([&](results::SectionText& out) { Report_FUEL(defaults, tables, out); });
}
