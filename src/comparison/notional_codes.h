// The heat-source, fuel and generator-type codes that the notional rules tell apart, in the
// fixed numbering of HeatSourceId, FuelTypeId and GenTypeId (the definition file numbers the
// code lists of "HEAT-SOURCE", "FUEL-TYPE" and "HEAT-GEN-TYPE" the same way).
#pragma once

namespace notional {

// Heat sources.
inline constexpr int kLthwBoiler = 1;
inline constexpr int kGasHeatPumpAir = 12;
inline constexpr int kGasHeatPumpGround = 13;
inline constexpr int kDistrictHeatingSource = 15;
inline constexpr int kElectricHeatPumpAir = 18;
inline constexpr int kElectricHeatPumpGround = 19;

// Fuels.
inline constexpr int kNaturalGas = 1;
inline constexpr int kLpg = 2;
inline constexpr int kBiogas = 3;
inline constexpr int kOil = 4;
inline constexpr int kCoal = 5;
inline constexpr int kAnthracite = 6;
inline constexpr int kSmokelessFuel = 7;
inline constexpr int kDualFuel = 8;
inline constexpr int kBiomass = 9;
inline constexpr int kGridElectricity = 10;
inline constexpr int kWasteHeat = 12;
inline constexpr int kDistrictHeatingFuel = 13;

// Hot-water generator types.
inline constexpr int kCentralHeatingBoiler = 1;
inline constexpr int kHeatPumpGenerator = 7;

inline constexpr bool IsElectricHeatPump(int hs) { return hs == kElectricHeatPumpAir || hs == kElectricHeatPumpGround; }
inline constexpr bool IsGasHeatPump(int hs) { return hs == kGasHeatPumpAir || hs == kGasHeatPumpGround; }
inline constexpr bool IsHeatPump(int hs) { return IsElectricHeatPump(hs) || IsGasHeatPump(hs); }
// Biogas, biomass and waste heat.
inline constexpr bool IsRenewableFuel(int fuel) { return fuel == kBiogas || fuel == kBiomass || fuel == kWasteHeat; }
// Oil, coal, anthracite and smokeless fuel.
inline constexpr bool IsOilOrSolidFuel(int fuel) {
  return fuel == kOil || fuel == kCoal || fuel == kAnthracite || fuel == kSmokelessFuel;
}

// The fuel texts that the rules return, as FuelTypeId reads them.
inline constexpr const char* kNaturalGasText = "Natural Gas";
inline constexpr const char* kOilText = "Oil";

}  // namespace notional
