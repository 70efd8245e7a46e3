// Delivered energy of the building by end use: heating, cooling, auxiliary, equipment, lighting
// and hot water, month by month and for the year, in kWh and MJ, with the CO2 of each end use
// but equipment, the totals with and without the electricity that combined heat and power
// displaces, the price-weighted total, and the heating, cooling and hot-water energy by fuel.
// Every value is written from the unrounded sums of this step.
#include <string>
#include <string_view>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/general.h"
#include "model/monthly_values.h"

namespace {


// One end use: its months, its year, its price-weighted year and its CO2.
struct EndUse {
  Monthly months{};
  double year = 0.0;
  double priced = 0.0;
  double co2 = 0.0;

  void Add(size_t month, double kwh, double priceWeight) {
    months[month] += kwh;
    year += kwh;
    priced += kwh * priceWeight;
  }
};

// "KWH-<use>", "KWH-<use>-M", "Q-<use>" and "Q-<use>-M".
void WriteEnergy(BOC& store, int general, const std::string& use, const EndUse& e) {
  Monthly mj;
  for (size_t k = 0; k < 12; ++k) mj[k] = e.months[k] * codes::kMjPerKwh;
  store.ModKeyNumber(general, "KWH-" + use, e.year);
  WriteMonthly(store, general, "KWH-" + use + "-M", e.months);
  store.ModKeyNumber(general, "Q-" + use, e.year * codes::kMjPerKwh);
  WriteMonthly(store, general, "Q-" + use + "-M", mj);
}

void WriteCo2(BOC& store, int general, const std::string& use, const EndUse& e) {
  store.ModKeyNumber(general, "KG-CO2-" + use, e.co2);
}

// The fuel code that a code number of "FUEL-TYPE-COOL" stands for.
int CoolingFuel(const PROJECTTables& tables, const BOC& store, int system) {
  return static_cast<int>(tables.Value("tFUEL_TYPE_COOL", 1, store.Vcodid(system, "FUEL-TYPE-COOL")));
}

// Adds the kWh at the fuel's column of a by-fuel table; a code outside the fuel numbering has
// no column and adds nothing.
void AddByFuel(totals::ByFuel& table, int fuel, double kwh) {
  if (totals::IsFuelCode(fuel)) table[static_cast<size_t>(fuel - 1)] += kwh;
}

}  // namespace

void GENERAL::fENERGY_END_USE(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const int general = position;
  const int electricity = static_cast<int>(defaults.Value("dELEC_CODID"));
  auto priceWeight = [&tables](int fuel) { return tables.Value("tFuel_Price_Weighting", 1, fuel); };
  const double electricityWeight = priceWeight(electricity);

  // The CO2 of auxiliary electricity that is not a system's own, by month: one annual factor in
  // Jersey, the monthly grid factors elsewhere; less the power-factor saving.
  const double keptShare = 1.0 - totals::PowerFactorSaving(tables, store, general);
  const bool jersey = totals::IsJersey(store, compliancePosition);
  Monthly electricityCo2;
  for (size_t k = 0; k < 12; ++k) {
    const double factor = jersey ? tables.Value("tKGCO2_JER", 1, electricity)
                                 : tables.Value("tKGCO2_ELEC_M", 1, static_cast<int>(k) + 1);
    electricityCo2[k] = factor * keptShare;
  }

  EndUse heating, cooling, auxiliary, equipment, lighting, hotWater;
  double chpDisplaced = 0.0;
  double chpDisplacedPriced = 0.0;
  // Auxiliary electricity outside the systems: pumps, solar water heating, collector fans.
  auto addAuxiliary = [&](const Monthly& kwh) {
    for (size_t k = 0; k < 12; ++k) {
      auxiliary.Add(k, kwh[k], electricityWeight);
      auxiliary.co2 += kwh[k] * electricityCo2[k];
    }
  };

  const int objects = store.ObjectCount();
  for (int i = 0; i < objects; ++i) {
    const std::string_view kind = store.Object(i).ClassName();  // compared by length first
    if (kind == "HVAC-SYSTEM") {
      const double m = store.Vnum(i, "MULTIPLIER");
      const Monthly heat = totals::ReadMonthsTimes(store, i, "KWH-HEAT-M", m);
      const Monthly cool = totals::ReadMonthsTimes(store, i, "KWH-COOL-M", m);
      const Monthly aux = totals::ReadMonthsTimes(store, i, "KWH-AUX-M", m);
      const Monthly equip = totals::ReadMonthsTimes(store, i, "KWH-EQUP-M", m);
      const Monthly light = totals::ReadMonthsTimes(store, i, "KWH-LI-M", m);
      heating.co2 += store.Vnum(i, "KG-CO2-HEAT") * m;
      cooling.co2 += store.Vnum(i, "KG-CO2-COOL") * m;
      auxiliary.co2 += store.Vnum(i, "KG-CO2-AUX") * m;
      lighting.co2 += store.Vnum(i, "KG-CO2-LI") * m;
      const double heatWeight = priceWeight(store.Vcodid(i, "FUEL-TYPE"));
      const double coolWeight = priceWeight(CoolingFuel(tables, store, i));
      for (size_t k = 0; k < 12; ++k) {
        heating.Add(k, heat[k], heatWeight);
        cooling.Add(k, cool[k], coolWeight);
        auxiliary.Add(k, aux[k], electricityWeight);
        equipment.Add(k, equip[k], 0.0);
        lighting.Add(k, light[k], electricityWeight);
      }
    } else if (kind == "DHW-GENERATOR") {
      // A generator that serves no area runs no pumps.
      if (store.Vnum(i, "AREA-SERVED") == 0.0) continue;
      const Monthly circulation = totals::ReadMonths(store, i, "SEC-PUMP-ENERGY");
      const Monthly recovery = totals::ReadMonths(store, i, "WWHRS-PUMP-ENERGY");
      Monthly pumps;
      for (size_t k = 0; k < 12; ++k) pumps[k] = circulation[k] + recovery[k];
      addAuxiliary(pumps);
    } else if (kind == "SES") {
      if (store.Vnum(i, "AREA-SERVED") == 0.0) continue;
      addAuxiliary(totals::ReadMonthsTimes(store, i, "KWH-SES-AUX-M", store.Vnum(i, "MULTIPLIER")));
    } else if (kind == "SOLAR-COLLECTOR") {
      addAuxiliary(totals::ReadMonths(store, i, "KWH-AUX"));
    } else if (kind == "CCHP-GENERATOR") {
      heating.co2 += store.Vnum(i, "KG-CO2-HEAT");
      cooling.co2 += store.Vnum(i, "KG-CO2-COOL");
      hotWater.co2 += store.Vnum(i, "KG-CO2-DHW");
      const double displaced = store.Vnum(i, "KWH-DISP");
      chpDisplaced += displaced;
      chpDisplacedPriced += displaced * priceWeight(totals::kGridDisplaced);
      const double w = priceWeight(store.Vcodid(i, "FUEL-TYPE"));
      const Monthly heat = totals::ReadMonths(store, i, "KWH-HEAT-M");
      const Monthly heatForCooling = totals::ReadMonths(store, i, "KWH-HEATCOOL-M");
      const Monthly water = totals::ReadMonths(store, i, "KWH-DHW-M");
      for (size_t k = 0; k < 12; ++k) {
        heating.Add(k, heat[k], w);
        cooling.Add(k, heatForCooling[k], w);
        hotWater.Add(k, water[k], w);
      }
    }
  }

  WriteCo2(store, general, "HEAT", heating);
  WriteEnergy(store, general, "HEAT", heating);
  WriteCo2(store, general, "COOL", cooling);
  WriteEnergy(store, general, "COOL", cooling);
  WriteCo2(store, general, "AUX", auxiliary);
  WriteEnergy(store, general, "AUX", auxiliary);
  WriteEnergy(store, general, "EQUP", equipment);
  {
    // Lighting writes its CO2 between its kWh and its MJ.
    Monthly mj;
    for (size_t k = 0; k < 12; ++k) mj[k] = lighting.months[k] * codes::kMjPerKwh;
    store.ModKeyNumber(general, "KWH-LI", lighting.year);
    WriteMonthly(store, general, "KWH-LI-M", lighting.months);
    WriteCo2(store, general, "LI", lighting);
    store.ModKeyNumber(general, "Q-LI", lighting.year * codes::kMjPerKwh);
    WriteMonthly(store, general, "Q-LI-M", mj);
  }

  // Hot water of every generator, whatever area it serves.
  for (int i = 0; i < objects; ++i) {
    if (store.Object(i).ClassName() != "DHW-GENERATOR") continue;
    hotWater.co2 += store.Vnum(i, "KG-CO2-DHW");
    const double w = priceWeight(store.Vcodid(i, "FUEL-TYPE"));
    const Monthly water = totals::ReadMonths(store, i, "KWH-DHW-M");
    for (size_t k = 0; k < 12; ++k) hotWater.Add(k, water[k], w);
  }
  WriteCo2(store, general, "DHW", hotWater);
  WriteEnergy(store, general, "DHW", hotWater);

  // Equipment is reported but counts in neither total.
  const double total = heating.year + cooling.year + auxiliary.year + lighting.year + hotWater.year - chpDisplaced;
  const double priced = auxiliary.priced + heating.priced + cooling.priced + lighting.priced + hotWater.priced -
                        chpDisplacedPriced;
  store.ModKeyNumber(general, "KWH-TOTAL", total);
  store.ModKeyNumber(general, "KWH-DEL", total + chpDisplaced);
  store.ModKeyNumber(general, "Q-TOTAL", total * codes::kMjPerKwh);
  store.ModKeyNumber(general, "Q-TOTAL-P-WEIGHTED", priced * codes::kMjPerKwh);

  // Heating, cooling and hot water by fuel: a system's cooling under the fuel its cooling choice
  // stands for, the heat a combined heat and power generator supplies under its own fuel.
  totals::ByFuel heatByFuel{}, coolByFuel{}, waterByFuel{};
  for (int i = 0; i < objects; ++i) {
    const std::string_view kind = store.Object(i).ClassName();  // compared by length first
    if (kind == "HVAC-SYSTEM") {
      const double m = store.Vnum(i, "MULTIPLIER");
      const int heatFuel = store.Vcodid(i, "FUEL-TYPE");
      const int coolFuel = CoolingFuel(tables, store, i);
      const Monthly heat = totals::ReadMonths(store, i, "KWH-HEAT-M");
      const Monthly cool = totals::ReadMonths(store, i, "KWH-COOL-M");
      for (size_t k = 0; k < 12; ++k) {
        AddByFuel(heatByFuel, heatFuel, heat[k] * m);
        AddByFuel(coolByFuel, coolFuel, cool[k] * m);
      }
    } else if (kind == "DHW-GENERATOR") {
      const int fuel = store.Vcodid(i, "FUEL-TYPE");
      for (double kwh : totals::ReadMonths(store, i, "KWH-DHW-M")) AddByFuel(waterByFuel, fuel, kwh);
    } else if (kind == "CCHP-GENERATOR") {
      const int fuel = store.Vcodid(i, "FUEL-TYPE");
      const Monthly heat = totals::ReadMonths(store, i, "KWH-HEAT-M");
      const Monthly heatForCooling = totals::ReadMonths(store, i, "KWH-HEATCOOL-M");
      const Monthly water = totals::ReadMonths(store, i, "KWH-DHW-M");
      for (size_t k = 0; k < 12; ++k) {
        AddByFuel(heatByFuel, fuel, heat[k]);
        AddByFuel(coolByFuel, fuel, heatForCooling[k]);
        AddByFuel(waterByFuel, fuel, water[k]);
      }
    }
  }
  store.ModKeyNumbers(general, "KWH-HEAT-FUEL", heatByFuel.data(), heatByFuel.size());
  store.ModKeyNumbers(general, "KWH-COOL-FUEL", coolByFuel.data(), coolByFuel.size());
  store.ModKeyNumbers(general, "KWH-DHW-FUEL", waterByFuel.data(), waterByFuel.size());
}
