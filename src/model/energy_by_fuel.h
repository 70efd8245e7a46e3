// The energy-by-fuel block that zones, HVAC systems and hot-water generators keep beside their
// keyword values: delivered energy by month and fuel, and its CO2. The building's energy-by-fuel
// step reads the systems' and generators' blocks directly.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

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

// A table of a zone's energy-by-fuel block: the 13 rows of FuelTable for each of the 13 fuels,
// holding only the fuel columns that the zone's energy goes to. A zone uses two or three fuels
// (its heating fuels and grid electricity), and a building holds hundreds of zones: their full
// tables were 4.5 KB of mostly zeros a zone. A column that no energy went to reads 0 in every
// row, exactly as a full table's would.
class FuelColumns {
 public:
  using Column = std::array<double, kFuelTableRows>;

  FuelColumns() { slotOf_.fill(kNone); }

  double At(size_t row, size_t column) const {
    const int8_t slot = slotOf_[column];
    return slot == kNone ? 0.0 : columns_[static_cast<size_t>(slot)][row];
  }
  // Adds x to the cell, as += on a full table: the first energy of a fuel makes its column, the
  // other cells of which are 0.
  void Add(size_t row, size_t column, double x) {
    int8_t& slot = slotOf_[column];
    if (slot == kNone) {
      slot = static_cast<int8_t>(columns_.size());
      columns_.emplace_back();  // every cell 0
    }
    columns_[static_cast<size_t>(slot)][row] += x;
  }
  void Clear() {
    slotOf_.fill(kNone);
    columns_.clear();
  }
  // The table in full.
  FuelTable Full() const {
    FuelTable full{};
    ForEachColumn([&](size_t column, const Column& rows) {
      for (size_t r = 0; r < kFuelTableRows; ++r) full[r][column] = rows[r];
    });
    return full;
  }
  // f(column, rows) for every column that holds energy, in the order of the fuels.
  template <class F>
  void ForEachColumn(F f) const {
    for (size_t c = 0; c < kFuelCount; ++c) {
      if (slotOf_[c] != kNone) f(c, columns_[static_cast<size_t>(slotOf_[c])]);
    }
  }

 private:
  static constexpr int8_t kNone = -1;
  std::array<int8_t, kFuelCount> slotOf_;  // by fuel column: the place of its column, or kNone
  std::vector<Column> columns_;
};

// The energy-by-fuel block of a zone: delivered energy and its heating part by month and fuel
// (kWh), and its CO2 (kg a year; row 1, the zone's own). The MJ of a cell is its kWh times 3.6,
// formed where it is needed: the system's block, which the reports read, holds it in full.
struct ZoneEnergyByFuel {
  FuelColumns kwh_fuel;
  FuelColumns kwh_heat_fuel;
  Co2FuelTable co2_fuel{};

  // Every cell to zero; the zone's energy-by-fuel step starts from here on every calculation.
  void ClearEnergyByFuel() {
    kwh_fuel.Clear();
    kwh_heat_fuel.Clear();
    co2_fuel = Co2FuelTable{};
  }
};
