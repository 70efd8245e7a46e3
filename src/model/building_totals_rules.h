// Rules shared by the building totals and the compliance values of a building: the fuel codes
// they index by, the run types that credit on-site generation only up to the building's own use,
// the power-factor saving of grid electricity, and the list forms in which the totals are read
// from and written to the store.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/keyname.h"
#include "model/codes.h"
#include "model/energy_by_fuel.h"

class BOC;
class PROJECTTables;

// Twelve monthly values, January first (the same type as the monthly lists of monthly_values.h).
using Monthly = std::array<double, 12>;

namespace totals {

// Fuel codes of the fixed fuel numbering (FuelTypeId); a per-fuel table holds code c at c - 1.
inline constexpr int kGridElectricity = 10;
inline constexpr int kGridDisplaced = 11;
inline constexpr int kDistrictHeating = codes::kDistrictHeatingFuel;
inline bool IsFuelCode(int code) { return code >= 1 && code <= kFuelCount; }

using ByFuel = std::array<double, kFuelCount>;
using MonthByFuel = std::array<ByFuel, 12>;

// "BR-TYPE" Jersey: the Jersey factor tables and energy targets apply.
bool IsJersey(const BOC& store, int compliancePosition);

// The Scottish assessments (a Scottish compliance check or certificate, a Section 63 action plan,
// or a green deal in Scotland), tested in that order: they credit on-site generation month by
// month only up to the building's own electricity use, and they have no air-permeability check.
bool IsScottishAssessment(const BOC& store, int generalPosition, int compliancePosition);

// The share p of grid-electricity CO2 and primary energy that the building's power-factor
// correction saves: electricity counts with (1 - p).
double PowerFactorSaving(const PROJECTTables& tables, const BOC& store, int generalPosition);

// Months 1 to 12 of a monthly list keyword. A list that still holds the definition file's
// one-value default (nothing has written it) stands for that value in every month; any other
// list of fewer than twelve values stops the run naming the object and the keyword.
Monthly ReadMonths(const BOC& store, int i, KeyName K);
// The same list, every month times the factor.
Monthly ReadMonthsTimes(const BOC& store, int i, KeyName K, double factor);

// A whole number (a store position, a count, a rating) as plain integer text, never in
// exponent form.
std::string WholeNumberText(double value);

}  // namespace totals
