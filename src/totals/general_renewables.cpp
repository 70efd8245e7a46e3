// On-site generation on the building's totals: photovoltaic arrays, wind turbines and combined
// heat and power displace grid electricity. The default path credits everything they generate,
// with the primary energy and CO2 that their own steps computed; the Scottish path credits in
// each month only what the building itself uses, combined heat and power first, then wind, then
// photovoltaics, valued at the monthly grid factors (photovoltaics at their own).
#include <string>
#include <string_view>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/general.h"
#include "model/monthly_values.h"

namespace {


enum class Generator { None, CombinedHeatAndPower, Wind, Photovoltaic };

// The kind of generator an object is, by its class name (a view: the length tells most names
// apart before any character is compared).
Generator KindOf(std::string_view className) {
  if (className == "CCHP-GENERATOR") return Generator::CombinedHeatAndPower;
  if (className == "WIND-GENERATOR") return Generator::Wind;
  if (className == "PVS") return Generator::Photovoltaic;
  return Generator::None;
}

// Combined heat and power counts once whatever its multiplier; wind turbines and photovoltaic
// arrays count as many times as their multiplier says.
double GeneratorMultiplier(const BOC& store, int i, Generator kind) {
  return kind == Generator::CombinedHeatAndPower ? 1.0 : store.Vnum(i, "MULTIPLIER");
}

double Sum(const Monthly& months) {
  double sum = 0.0;
  for (double v : months) sum += v;
  return sum;
}

Monthly Times(const Monthly& months, double factor) {
  Monthly out;
  for (size_t k = 0; k < 12; ++k) out[k] = months[k] * factor;
  return out;
}

// "KWH-DISP-M", "KWH-DISP", "Q-DISP-M" and "Q-DISP", in this order.
void WriteDisplaced(BOC& store, int general, const Monthly& kwh, double year) {
  WriteMonthly(store, general, "KWH-DISP-M", kwh);
  store.ModKeyNumber(general, "KWH-DISP", year);
  WriteMonthly(store, general, "Q-DISP-M", Times(kwh, codes::kMjPerKwh));
  store.ModKeyNumber(general, "Q-DISP", year * codes::kMjPerKwh);
}

// "KWH-DEL" less the displaced electricity, both as stored.
void SubtractDisplacedFromDelivered(BOC& store, int general) {
  store.ModKeyNumber(general, "KWH-DEL", store.Vnum(general, "KWH-DEL") - store.Vnum(general, "KWH-DISP"));
}

}  // namespace

void GENERAL::fENERGY_RENEWABLES(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  const int general = position;
  double primary = store.Vnum(general, "KWH-PRIM");
  double primaryJersey = store.Vnum(general, "KWH-PRIM-JER");
  double deliveredJersey = store.Vnum(general, "KWH-JER");

  double displaced = 0.0;
  double displacedPrimary = 0.0;
  Monthly displacedMonths{};
  for (int i = 0, n = store.ObjectCount(); i < n; ++i) {
    const Generator kind = KindOf(store.Object(i).ClassName());
    if (kind == Generator::None) continue;
    const double x = GeneratorMultiplier(store, i, kind);
    displaced += x * store.Vnum(i, "KWH-DISP");
    const Monthly months = totals::ReadMonths(store, i, "KWH-DISP-M");
    for (size_t k = 0; k < 12; ++k) displacedMonths[k] += x * months[k];
    displacedPrimary += x * store.Vnum(i, "KWH-PRIM-DISP");
  }
  WriteDisplaced(store, general, displacedMonths, displaced);

  if (totals::IsJersey(store, compliancePosition)) {
    primaryJersey -= displacedPrimary;
    deliveredJersey -= displaced;
  } else {
    primary -= displacedPrimary;
  }
  store.ModKeyNumber(general, "KWH-PRIM-JER", primaryJersey);
  store.ModKeyNumber(general, "KWH-JER", deliveredJersey);
  store.ModKeyNumber(general, "KWH-PRIM-DISP", displacedPrimary);
  store.ModKeyNumber(general, "KWH-PRIM", primary);
  SubtractDisplacedFromDelivered(store, general);
}

void GENERAL::fKG_CO2_DISP(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  Monthly photovoltaic{}, combined{}, wind{};
  for (int i = 0, n = store.ObjectCount(); i < n; ++i) {
    const Generator kind = KindOf(store.Object(i).ClassName());
    if (kind == Generator::None) continue;
    const Monthly months = totals::ReadMonthsTimes(store, i, "KG-CO2-DISP-M", GeneratorMultiplier(store, i, kind));
    Monthly& into = kind == Generator::Photovoltaic ? photovoltaic : kind == Generator::Wind ? wind : combined;
    for (size_t k = 0; k < 12; ++k) into[k] += months[k];
  }
  // The annual figure is the sum of the months written, not of the generators' own years.
  Monthly displaced;
  for (size_t k = 0; k < 12; ++k) displaced[k] = photovoltaic[k] + combined[k] + wind[k];
  WriteMonthly(store, position, "KG-CO2-DISP-M", displaced);
  store.ModKeyNumber(position, "KG-CO2-DISP", Sum(displaced));
}

void GENERAL::fDISP_ENERGY_RENEWABLES(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  const int general = position;
  const size_t electricity = totals::kGridElectricity - 1;
  const Monthly equipment = totals::ReadMonths(store, general, "KWH-EQUP-M");

  Monthly combined{}, wind{}, photovoltaic{};
  for (int i = 0, n = store.ObjectCount(); i < n; ++i) {
    const Generator kind = KindOf(store.Object(i).ClassName());
    if (kind == Generator::None) continue;
    const Monthly months = totals::ReadMonthsTimes(store, i, "KWH-DISP-M", GeneratorMultiplier(store, i, kind));
    Monthly& into = kind == Generator::Photovoltaic ? photovoltaic : kind == Generator::Wind ? wind : combined;
    for (size_t k = 0; k < 12; ++k) into[k] += months[k];
  }

  // The credit of each month is capped at the building's own grid electricity and equipment use,
  // taking combined heat and power first, then wind, then photovoltaics; a kind whose generation
  // fits in what is left is credited in full, and ties go to the earlier kind.
  for (size_t k = 0; k < 12; ++k) {
    const double use = KWH_FUEL_M[k][electricity] + equipment[k];
    if (!(use > 0.0)) {
      combined[k] = wind[k] = photovoltaic[k] = 0.0;
    } else if (combined[k] >= use) {
      combined[k] = use;
      wind[k] = photovoltaic[k] = 0.0;
    } else {
      const double left = use - combined[k];
      if (wind[k] >= left) {
        wind[k] = left;
        photovoltaic[k] = 0.0;
      } else if (photovoltaic[k] > left - wind[k]) {
        photovoltaic[k] = left - wind[k];
      }
    }
  }

  Monthly credited;
  double displaced = 0.0;
  double displacedPrimary = 0.0;
  Monthly displacedCo2;
  for (size_t k = 0; k < 12; ++k) {
    const int month = static_cast<int>(k) + 1;
    credited[k] = combined[k] + wind[k] + photovoltaic[k];
    displaced += credited[k];
    const double gridPrimary = tables.Value("tKWH_PRIM_ELEC_M", 1, month);
    displacedPrimary += combined[k] * gridPrimary + wind[k] * gridPrimary +
                        photovoltaic[k] * tables.Value("tKWH_PRIM_ELEC_PV_M", 1, month);
    const double gridCo2 = tables.Value("tKGCO2_ELEC_M", 1, month);
    displacedCo2[k] =
        combined[k] * gridCo2 + wind[k] * gridCo2 + photovoltaic[k] * tables.Value("tKGCO2_ELEC_PV_M", 1, month);
  }

  const double primary = store.Vnum(general, "KWH-PRIM");
  WriteDisplaced(store, general, credited, displaced);
  store.ModKeyNumber(general, "KWH-PRIM-DISP", displacedPrimary);
  store.ModKeyNumber(general, "KWH-PRIM", primary - displacedPrimary);
  WriteMonthly(store, general, "KG-CO2-DISP-M", displacedCo2);
  store.ModKeyNumber(general, "KG-CO2-DISP", Sum(displacedCo2));
  SubtractDisplacedFromDelivered(store, general);
}
