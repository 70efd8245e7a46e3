// What photovoltaic arrays, wind turbines and combined heat and power generators share: the
// building's rule set read from the governing compliance object, the fitted-out share of floor
// area that scales renewable output, and the CO2 and primary energy of the grid electricity that
// on-site generation displaces.
#pragma once

#include "model/monthly_values.h"

class BOC;
class PROJECTTables;

// "BR-TYPE" code of the Jersey building regulations.
inline constexpr int kJerseyRegulations = 6;
// The fuel column of grid-displaced electricity in the per-fuel factor tables.
inline constexpr int kGridDisplacedElectricity = 11;

// True when the governing compliance object (a position below 0: none) names the Jersey rules.
bool UnderJerseyRules(const BOC& store, int compliancePosition);

// The compliance object's "SC-ACTUAL-RATIO": the fitted-out share of the zones' floor area, which
// scales photovoltaic and wind output; 1 without a governing compliance object.
double FittedOutShare(const BOC& store, int compliancePosition);

// Which monthly factors value the displaced electricity outside Jersey: photovoltaic output,
// which falls in daylight hours, has factors of its own; wind and combined heat and power take
// those of grid electricity.
enum class DisplacedBy { kPhotovoltaics, kOtherGeneration };

struct DisplacedValue {
  Monthly co2{};            // kg CO2 of each month
  Monthly primary{};        // kWh of primary energy of each month
  double co2Year = 0.0;     // sums of the unrounded monthly values
  double primaryYear = 0.0;
};

// The CO2 and primary energy of the grid electricity displaced in each month (kWh): outside
// Jersey with the month's own factors, in Jersey with the grid-displaced electricity column of
// the Jersey factor tables in every month.
DisplacedValue ValueDisplacedElectricity(const PROJECTTables& tables, const BOC& store, int compliancePosition,
                                         const Monthly& kwh, DisplacedBy source);

// Writes "KG-CO2-DISP-M", "KG-CO2-DISP", "KWH-PRIM-DISP-M" and "KWH-PRIM-DISP", in this order.
void WriteDisplacedValue(BOC& store, int position, const DisplacedValue& value);

// The sum of the twelve values.
double YearOf(const Monthly& values);
