// The CO2 factors of delivered energy: the annual factor of each fuel (the Jersey set under the
// Jersey regulations), the monthly factors of grid-supplied electricity outside Jersey, and the
// saving of the building's power-factor correction on electricity.
#pragma once

#include <array>

#include "model/energy_by_fuel.h"
#include "model/zone.h"

class BOC;
class PROJECTTables;

inline constexpr int kGridSuppliedElectricity = 10;

struct Co2Factors {
  bool jersey = false;
  std::array<double, kFuelCount> annual{};  // kg CO2 per kWh, column c: fuel code c + 1
  MonthlyValues gridMonthly{};              // kg CO2 per kWh of grid-supplied electricity
  double powerFactorSaving = 0.0;           // share of electricity CO2 saved

  // The factors of a building, from its compliance ("BR-TYPE") and general
  // ("ELEC-POWER-FACTOR") objects.
  static Co2Factors Read(const PROJECTTables& tables, const BOC& store, int generalPosition, int compliancePosition);

  // CO2 of grid electricity given month by month: outside Jersey each month with its own factor,
  // in Jersey the year with the factor of the given fuel column (from 1); both with the
  // power-factor saving.
  double OfElectricity(const MonthlyValues& kwh, int jerseyColumn = kGridSuppliedElectricity) const;

  // CO2 by fuel of an energy-by-fuel table: the year row times the annual factor, and grid
  // electricity by the electricity rule from its month rows.
  std::array<double, kFuelCount> OfTable(const FuelTable& kwh) const;
};
