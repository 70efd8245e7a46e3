// The green-deal overrides of an activity object: the user's figures of the building's actual
// use replace or rescale the standard activity values that the database fill has just written.
// Each step reads what the earlier steps stored, so it sees their values in stored text form.
#include "activity/activity_overrides.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/boc.h"
#include "library/PROJECTLibraryTab.h"
#include "model/activity.h"

namespace {

constexpr int kQualifiedForMonthlyLists = 3;  // "C-QUALIFICATIONS" code that admits the monthly user lists

Monthly Scaled(Monthly values, double factor) {
  for (double& x : values) x *= factor;
  return values;
}

void ScaleMonthly(BOC& store, int p, KeyName K, double factor) {
  WriteMonthly(store, p, K, Scaled(ReadMonthly(store, p, K), factor));
}

// The share of the database's occupancy in each month: the monthly sensible occupant gain over
// the sensible gain of the month's occupants per occupied hour.
Monthly OccupancyFactor(const BOC& store, int p) {
  const Monthly gains = ReadMonthly(store, p, "PERS-HG-SEN");
  const double perHour = store.Vnum(p, "METABOLIC-RATE") *
                         (store.Vnum(p, "OCCUPANCY-DENS") * (1 - store.Vnum(p, "OCCUP-PER-LAT") / 100));
  Monthly factor;
  for (size_t m = 0; m < 12; ++m) factor[m] = Quotient(gains[m], perHour);
  return factor;
}

// The two terms of the database's design outdoor air of one month: what the occupants need
// (rate per person x density x occupied hours) and what is left, the floor-area term.
struct OutdoorAirTerms {
  double density;
  double rate;
  const Monthly& occupiedHours;
  const Monthly& design;

  // The floor-area term of month m, 0 or above. The stored figures carry six significant
  // digits, so a term that the minimum matches to that precision is the minimum itself (the
  // database gives the floor-area term alone as its minimum).
  double FloorAreaTerm(size_t m, double minimum) const {
    const double area = std::max(0.0, design[m] - rate * (density * occupiedHours[m]));
    constexpr double kStoredPrecision = 1e-5;
    return std::abs(area - minimum) <= kStoredPrecision * std::max(std::abs(design[m]), std::abs(minimum)) ? minimum
                                                                                                          : area;
  }
};

bool ListGiven(const BOC& store, int p, KeyName K) { return Given(store.V1lnum(p, K, 0)); }

// A set-point list given by the user replaces the activity's list, month by month.
void CopyUserList(BOC& store, int p, KeyName userK, KeyName K) {
  if (ListGiven(store, p, userK)) WriteMonthly(store, p, K, ReadMonthly(store, p, userK));
}

// A complete monthly user list, admitted by the qualifications of the accredited person,
// replaces every month for which it gives a value of 0 or above.
void ApplyMonthlyUserList(BOC& store, int p, int generalPos, KeyName userK, KeyName K) {
  const std::span<const double> user = store.Value(p, userK).Numbers();
  if (user.size() != 12) return;
  if (store.Vcodid(generalPos, "C-QUALIFICATIONS") != kQualifiedForMonthlyLists) return;
  Monthly values = ReadMonthly(store, p, K);
  for (size_t m = 0; m < 12; ++m) {
    if (user[m] >= 0) values[m] = user[m];
  }
  WriteMonthly(store, p, K, values);
}

}  // namespace

void AverageHeatingSetPoint(const PROJECTTables& general, BOC& store, int p, const Monthly& systemHours) {
  Monthly average = ReadMonthly(store, p, "HEAT-SET-AVE");
  const Monthly heating = ReadMonthly(store, p, "HEAT-SET-POINT");
  const Monthly setBack = ReadMonthly(store, p, "SB-SET-POINT");
  for (size_t m = 0; m < 12; ++m) {
    if (!(heating[m] > 0)) continue;
    const double days = general.Value("NJ", 1, static_cast<int>(m) + 1);
    const double hours = systemHours[m];
    average[m] = Quotient(setBack[m] * (24 * days - hours) + heating[m] * hours, days * 24);
  }
  WriteMonthly(store, p, "HEAT-SET-AVE", average);
}

void ACTIVITY::fMODIFY_ACTIVITY_VALUES(const PROJECTDefaults& defaults, PROJECTTables& general, BOC& store) {
  const int p = position;

  // 1. From the database values, before any of them changes.
  const Monthly occupancy = OccupancyFactor(store, p);

  // The database's primary figures, which no step rewrites, and the user's replacements.
  const double density = store.Vnum(p, "OCCUPANCY-DENS");
  const double equipment = store.Vnum(p, "EQUIPMENT-PW");
  const double freshAir = store.Vnum(p, "FRESH-AIR-RATE");
  const double hotWater = store.Vnum(p, "HOT-WATER-USE");
  const double userDensity = store.Vnum(p, "OCCUPANCY-DENS-USER");
  const double userEquipment = store.Vnum(p, "EQUIPMENT-PW-USER");
  const double userFreshAir = store.Vnum(p, "FRESH-AIR-RATE-USER");
  const double userHotWater = store.Vnum(p, "HOT-WATER-USE-USER");
  const bool densityGiven = Given(userDensity);
  const bool equipmentGiven = Given(userEquipment);
  const bool freshAirGiven = Given(userFreshAir);
  const double densityUsed = densityGiven ? userDensity : density;
  const double equipmentUsed = equipmentGiven ? userEquipment : equipment;
  const double freshAirUsed = freshAirGiven ? userFreshAir : freshAir;

  // 2. Lighting level: the design, minimum and maximum illuminance alike.
  if (Given(store.Vnum(p, "LIGHT-ILLUM-USER"))) {
    const std::string level = store.Vtext(p, "LIGHT-ILLUM-USER");
    store.ModKey(p, "LIGHT-ILLUM", level);
    store.ModKey(p, "LIGHT-ILLUM-MIN", level);
    store.ModKey(p, "LIGHT-ILLUM-MAX", level);
  }
  // 3. Display lighting power.
  const double userDisplay = store.Vnum(p, "LIGHT-DISP-PW-USER");
  if (Given(userDisplay)) store.ModKeyNumber(p, "LIGHT-DISP-PW", userDisplay);

  // 4, 5. Occupant and equipment gains in proportion to the density and the equipment power.
  if (densityGiven && density > 0) ScaleMonthly(store, p, "PERS-HG-SEN", userDensity / density);
  if (equipmentGiven && equipment > 0) ScaleMonthly(store, p, "EQUP-HG-SEN", userEquipment / equipment);

  // 6 to 8. Set points.
  CopyUserList(store, p, "COOL-SET-POINT-USER", "COOL-SET-POINT");
  CopyUserList(store, p, "HEAT-SET-POINT-USER", "HEAT-SET-POINT");
  CopyUserList(store, p, "SB-SET-POINT-USER", "SB-SET-POINT");

  // 9. The average over the day follows new heating or set-back set points.
  if (ListGiven(store, p, "HEAT-SET-POINT-USER") || ListGiven(store, p, "SB-SET-POINT-USER")) {
    AverageHeatingSetPoint(general, store, p, ReadMonthly(store, p, "SYS-T-HOURS"));
  }

  // 10, 11. Outdoor air. The database's design flow is a per-person term (rate x density x
  // occupied hours) and a floor-area term (the building's own emissions), and its minimum is
  // the share of it that demand control keeps. The user's density and rate change the per-person
  // term alone: the floor-area term stays as the database gives it, in the design and the
  // minimum alike.
  if (densityGiven || freshAirGiven) {
    const Monthly occupiedHours = ReadMonthly(store, p, "OCC-T-HOURS");
    const Monthly design = ReadMonthly(store, p, "OA-FLOW-PERS-DES");
    const OutdoorAirTerms terms{density, freshAir, occupiedHours, design};
    Monthly minimum = ReadMonthly(store, p, "OA-FLOW-PERS-MIN");
    double ratio = 1;
    if (densityGiven && density > 0) ratio *= userDensity / density;
    if (freshAirGiven && freshAir > 0) ratio *= userFreshAir / freshAir;
    Monthly userDesign;
    for (size_t m = 0; m < 12; ++m) {
      const double area = terms.FloorAreaTerm(m, minimum[m]);
      minimum[m] = std::min(minimum[m], area) + std::max(0.0, minimum[m] - area) * ratio;
      userDesign[m] = freshAirUsed * (densityUsed * occupiedHours[m]) + area;
    }
    WriteMonthly(store, p, "OA-FLOW-PERS-MIN", minimum);
    WriteMonthly(store, p, "OA-FLOW-PERS-DES", userDesign);
  }

  // 12. Hot water in proportion to the use.
  if (Given(userHotWater) && hotWater > 0) ScaleMonthly(store, p, "DHW", userHotWater / hotWater);

  // 13. Peak internal sensible gain of occupants and equipment.
  if (equipmentGiven || densityGiven) {
    const double gain = (1 - store.Vnum(p, "OCCUP-PER-LAT") / 100) * (densityUsed * store.Vnum(p, "METABOLIC-RATE")) +
                        equipmentUsed * (1 - store.Vnum(p, "EQUP-PER-LAT") / 100);
    store.ModKeyNumber(p, "AE-PIG", gain);
  }

  // 14, 15. Lighting times and the occupancy schedule.
  ApplyLightingTimes(store, p);
  ApplyOccupancySchedule(defaults, general, store, p, occupancy);

  // 16 to 18. Monthly lists, last, so that they replace whatever the steps above made of the
  // months they set.
  ApplyMonthlyUserList(store, p, generalPosition, "PERS-HG-SEN-USER", "PERS-HG-SEN");
  ApplyMonthlyUserList(store, p, generalPosition, "EQUP-HG-SEN-USER", "EQUP-HG-SEN");
  ApplyMonthlyUserList(store, p, generalPosition, "DHW-USER", "DHW");
}
