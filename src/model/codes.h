// The code numbers, markers and units that steps of several files test. A code keyword reads
// back as the number of its code in the keyword's list in the definition file, counted from 1;
// the names here say which keyword's code they are.
#pragma once

namespace codes {

// A number keyword that the input leaves open reads -6666 (the definition file's "no value");
// a guide value that does not apply is -1111.
inline constexpr double kNotGivenNumber = -6666;
inline constexpr double kGuideNotApplicable = -1111.0;

// MJ in one kWh.
inline constexpr double kMjPerKwh = 3.6;

// Code 1 of every YES/NO keyword.
inline constexpr int kYes = 1;

// A display window is a window whose "DISP-WIND" has code 1 ("YES"), in every step that asks.
inline constexpr int kDisplayWindow = 1;

// Object class number of a zone.
inline constexpr int kZoneClass = 9;

// Run types of the compliance object: "BR-TYPE" (4 runs with England and Wales and writes the UK
// compliance file without guide values or modular factors), "EPC-TYPE", "GD-TYPE", "S63-TYPE"
// and "S63-STAGE".
inline constexpr int kBrEngland = 2;
inline constexpr int kBrScotland = 3;
inline constexpr int kBrEnglandWalesNoGuides = 4;
inline constexpr int kBrJersey = 6;
inline constexpr int kBrWales = 7;
inline constexpr int kEpcEngland = 2;
inline constexpr int kEpcWales = 3;
inline constexpr int kEpcScotland = 4;
inline constexpr int kEpcNorthernIreland = 5;
inline constexpr int kGreenDeal = 2;
inline constexpr int kS63ActionPlan = 2;
inline constexpr int kS63FirstStage = 1;
// "S-EPC-CASE" 2: a Scottish certificate re-created from the data of an earlier one.
inline constexpr int kRecreatedCertificate = 2;

// Notional cases ("NOT-CASE") up to 8 belong to the older comparison rule sets.
inline constexpr int kLastOlderNotionalCase = 8;

// HVAC system "TYPE" 1: no heating or cooling. "HEAT-REC-SYSTEM" 3 and 4: the retired twin-coil
// recuperator and recuperative coil.
inline constexpr int kNoHeatingOrCooling = 1;
inline constexpr int kRetiredHeatRecoveryA = 3;
inline constexpr int kRetiredHeatRecoveryB = 4;

// District heating as a heat source ("HEAT-SOURCE", numbered as HeatSourceId) and as a fuel
// ("FUEL-TYPE", numbered as FuelTypeId).
inline constexpr int kDistrictHeatingSource = 15;
inline constexpr int kDistrictHeatingFuel = 13;

// Hot-water generator "HEAT-GEN-TYPE" 1: the water is heated by the space-heating system.
inline constexpr int kCentralHeatingBoiler = 1;

// Zone "SERVICE-STRATEGY" 4: unconditioned. General "BUILDING-ENVIRONMENT" 6: unconditioned.
inline constexpr int kUnconditionedStrategy = 4;
inline constexpr int kUnconditionedBuilding = 6;

// Zone "LIGHT-CONTROL": manual switching (1), photoelectric (2), both (3); code 4 has no daylight
// control.
inline constexpr int kManualSwitching = 1;
inline constexpr int kPhotoelectric = 2;
inline constexpr int kManualAndPhotoelectric = 3;

// "ORIENTATION" has nine codes: the eight compass points in 45-degree steps and horizontal.
inline constexpr int kOrientations = 9;

// Window "ROOF-OPENING-TYPE" 2: a roof-light.
inline constexpr int kRooflight = 2;

}  // namespace codes
