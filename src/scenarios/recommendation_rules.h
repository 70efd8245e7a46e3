// What the recommendation steps share: the rating words and how figures are rated, the payback
// rule, the figures of a fuel, the benchmark factor of certificates, and the one writer of a
// calculated recommendation list on any object.
#pragma once

#include <string_view>

class BOC;
class PROJECT;
class PROJECTDefaults;
class PROJECTTables;

namespace recommendations {

// Ratings, numbered as the codes of the rating keywords ("REC-PERFORMANCE...", "PERF-...");
// NOT APPLICABLE is given by the building-level ratings only.
enum class Rating { Good = 1, Fair = 2, Poor = 3, NotApplicable = 4 };
// The rating's word, the text written to a rating keyword.
const char* Word(Rating rating);
inline bool FairOrPoor(Rating rating) { return rating == Rating::Fair || rating == Rating::Poor; }

// Impact classes and saving classes.
inline constexpr int kHigh = 1;
inline constexpr int kMedium = 2;
inline constexpr int kLow = 3;
inline constexpr int kSavingPoor = 3;

// Sources of a recommendation list (its first element).
inline constexpr double kUserOut = 1;
inline constexpr double kUserIn = 3;
inline constexpr double kCalculatedIn = 4;

// An efficiency rated against the library's bands: GOOD above `good`, POOR at or below `poor`,
// FAIR between; a building-level rating of 0 or below is NOT APPLICABLE (a system's is POOR).
Rating EfficiencyRating(double efficiency, double good, double poor, bool buildingLevel);
// An end use of the actual building against the comparison building's: NOT APPLICABLE at 0 or
// below, GOOD below goodFactor x comparison, POOR at or above poorFactor x comparison, else FAIR.
Rating EndUseRating(double actual, double comparison, double goodFactor, double poorFactor);

// Payback of a measure: its years at the reference intensity times the intensity, over the
// benchmark per floor area; 0 when the floor area or the benchmark is 0.
double Payback(double years, double referenceIntensity, double benchmark, double floorArea);

// part / whole x 100, 0 when the whole is 0.
double Percent(double part, double whole);

// 2 / "tCurrent_BR_TYP" at the certificate's "EPC-TYPE": the typical building's multiple of the
// comparison building (0 for a divisor of 0, which has no typical building).
double TypicalFactor(const PROJECTTables& tables, const BOC& store, int compliancePosition);

// What a fuel code costs and emits: its price weight, its payback factor and its CO2 factor; for
// grid electricity the CO2 factor less the power-factor saving of the general object.
struct FuelFigures {
  double priceWeight = 0.0;
  double paybackFactor = 0.0;
  double co2Factor = 0.0;
};
FuelFigures FuelOf(const PROJECTTables& tables, const BOC& store, int fuelCode, int generalPosition);

// The fuel code that a fuel default ("dGAS_CODID" ...) holds, cut to a whole number.
int FuelCodeDefault(const PROJECTDefaults& defaults, std::string_view name);

// True for a system "TYPE" whose row of "tSYS_HEAT" ("tSYS_COOL") reads exactly 1.
bool Heats(const PROJECTTables& tables, const BOC& store, int hvacPosition);
bool Cools(const PROJECTTables& tables, const BOC& store, int hvacPosition);

// The general object whose totals a comparison building's benchmarks come from: its first.
int ComparisonGeneral(const PROJECT& comparison);

// The building's figures that every measure is rated against, from its general object: the
// price-weighted annual energy, the annual energy (MJ), the CO2 before on-site generation is
// deducted, and the floor area.
struct BuildingFigures {
  double weightedEnergy = 0.0;
  double energy = 0.0;
  double co2 = 0.0;
  double floorArea = 0.0;
};
BuildingFigures BuildingOf(const BOC& store, int generalPosition);

// Rates a measure that takes the building from its figures to `energyAfter` and `co2After`, with
// its payback and the figure its saving class is rated by, and records it under the code keyword
// of the object at `position`.
void RateAndRecord(const PROJECTDefaults& defaults, BOC& store, int position, std::string_view code,
                   const BuildingFigures& building, double energyAfter, double co2After, double payback,
                   double savingFigure);

// Records one calculated recommendation under the code keyword of the object at `position`:
// a user's "OUT" list stays as it is, an open slot (-1 or 0) takes the rating given, a rated
// slot keeps its rating, a user's list keeps its source and user position, any other list
// becomes a calculated one of five elements.
void RecordRecommendation(BOC& store, int position, std::string_view code, int energyImpact, int co2Impact,
                          double payback, int saving);

}  // namespace recommendations
