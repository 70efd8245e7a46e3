// The energy-by-fuel block that zones, HVAC systems and hot-water generators keep beside their
// keyword values: delivered energy by month and fuel, and its CO2. The building's energy-by-fuel
// step reads the systems' and generators' blocks directly.
#pragma once

#include <array>

// Rows 0 to 11 are the months January to December and row 12 the year; column c is fuel code
// c + 1 of FuelTypeId (1 "Natural Gas" ... 13 "District Heating").
inline constexpr int kFuelCount = 13;
inline constexpr int kFuelTableRows = 13;
inline constexpr int kYearRow = 12;
inline constexpr int kCo2Rows = 4;

using FuelTable = std::array<std::array<double, kFuelCount>, kFuelTableRows>;
using Co2FuelTable = std::array<std::array<double, kFuelCount>, kCo2Rows>;

struct EnergyByFuelBlock {
  FuelTable kwh_fuel{};       // delivered energy, kWh
  FuelTable kwh_heat_fuel{};  // delivered heating energy, kWh
  FuelTable mj_fuel{};        // delivered energy, MJ
  Co2FuelTable co2_fuel{};    // CO2, kg a year

  // Every cell to zero; each owner's energy-by-fuel step starts from here on every calculation.
  void ClearEnergyByFuel() { *this = EnergyByFuelBlock{}; }
};
