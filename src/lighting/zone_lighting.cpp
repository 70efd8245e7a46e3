// Lighting energy of a zone: one representative day of each month simulated hour by hour, with
// the daylight reaching the front, middle and back of the daylit area and the zone's
// photoelectric, manual and occupancy controls deciding how much of the installed power is on;
// then display lighting, the standing power of the controls, the building's metering factor and
// the heat gain that the internal gains of the heat balance take up.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/monthly_values.h"
#include "model/zone.h"

namespace {

// "LIGHT-CONTROL" codes (code 4: no daylight control).
// "LIGHT-PHOTO-TYPE" code of a dimming photocell (any other switches).
constexpr int kDimming = 2;
// "LIGHT-PH-BACK" code of a photocell that does not reach beyond the front of the zone.
constexpr int kFrontOnly = 2;
// "LIGHT-WIN/ROOF" code of a zone lit from more than one side or from above.
constexpr int kOtherDaylightSource = 3;

constexpr int kHoursOfDay = 24;
constexpr int kPeakMonth = 9;  // the month whose lit hours give the peak lighting power

// The external illuminance tables of one building's weather, hour by hour: "T3_Eext_<weather>_<h>30"
// holds the illuminance at half past hour h of a mean day of each month, kilolux. Hours before
// the first table or more than an hour after the last have no daylight.
class ExternalIlluminance {
 public:
  ExternalIlluminance(const PROJECTDefaults& defaults, const BOC& store, int generalPosition)
      : first_(defaults.Value("T3_Eext_ini")),
        last_(defaults.Value("T3_Eext_end")),
        weather_(generalPosition < 0 ? std::string_view("LON")
                                     : store.Value(generalPosition, "WEATHER").CodeText()) {}

  double At(const PROJECTTables& tables, int month, double hour) {
    if (hour < first_ || hour > last_ + 1) return 0.0;
    const double h = std::floor(hour + 0.5);
    if (h >= 0 && h < kHoursOfDay) return AtHourTable(tables, month, static_cast<size_t>(h));
    return tables.Value(TableName(h), 1, month);
  }
  // At a whole hour of the day (0 to 23), which is its own nearest hour.
  double AtWholeHour(const PROJECTTables& tables, int month, int hour) {
    const double t = hour;
    if (t < first_ || t > last_ + 1) return 0.0;
    return AtHourTable(tables, month, static_cast<size_t>(hour));
  }

 private:
  double AtHourTable(const PROJECTTables& tables, int month, size_t h) {
    if (day_ == nullptr) day_ = &DayOf(tables, weather_);
    HourTable& entry = day_->hours[h];
    if (!entry.found) {
      entry.table = tables.Numeric(TableName(static_cast<double>(h)));
      entry.found = true;
    }
    return entry.table.Value(1, month);
  }

  std::string TableName(double h) const {
    return "T3_Eext_" + weather_ + "_" + std::to_string(static_cast<long long>(h)) + "30";
  }

  // The table of a whole hour, found by its name on first use: every month of the day reads it.
  struct HourTable {
    bool found = false;
    PROJECTTables::NumericTable table;
  };
  // The hours' tables of one table set and weather, which every zone of a building reads: kept
  // for the run, a set that changes (or a new one) finding its tables afresh.
  struct Day {
    const PROJECTTables* tables;
    uint64_t generation;
    std::string weather;
    std::array<HourTable, kHoursOfDay> hours;
  };
  // A zone's day is calculated before the next one's starts, so the days kept may be dropped
  // when a new one is needed.
  static Day& DayOf(const PROJECTTables& tables, const std::string& weather) {
    static std::deque<Day> days;  // the engine runs on one thread; a deque: a day never moves
    for (Day& day : days) {
      if (day.tables == &tables && day.generation == tables.Generation() && day.weather == weather) return day;
    }
    if (days.size() == kDaysKept) days.clear();
    return days.emplace_back(Day{&tables, tables.Generation(), weather, {}});
  }
  static constexpr size_t kDaysKept = 16;

  double first_;
  double last_;
  std::string weather_;
  Day* day_ = nullptr;  // found on the first hour asked
};

// The share of a photoelectrically controlled part of the zone that stays lit with daylight E
// against the design illuminance: dimming makes up the shortfall; switching turns half of the
// lamps off above half the design illuminance and all of them above it.
double PhotocellFactor(double daylight, double design, bool dimming) {
  if (daylight > design) return 0.0;
  if (dimming) return design > 0 ? (design - daylight) / design : 1.0;
  return daylight > 0.5 * design ? 0.5 : 1.0;
}

// The zone record's copy of a lighting schedule list when the set-up made one, else the zone's
// own keyword.
MonthlyValues ScheduleHours(const std::vector<double>& copy, const BOC& store, int zone, KeyName keyword) {
  if (copy.size() < static_cast<size_t>(kMonths)) return ReadMonthly(store, zone, keyword);
  MonthlyValues hours;
  std::copy_n(copy.begin(), kMonths, hours.begin());
  return hours;
}

}  // namespace

double ZONE::fLIGHT_EEXT_H(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, int month, double hour) {
  return ExternalIlluminance(defaults, store, generalPosition).At(tables, month, hour);
}

void ZONE::fLIGHT_WHJ(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  switch (InstalledPowerRules(store, compliancePosition)) {
    case LightingPowerRules::GreenDeal:
      fLIGHT_PW_GD(defaults, tables, store);
      break;
    case LightingPowerRules::Rules2021:
      fLIGHT_PW2021(defaults, tables, store);
      break;
    case LightingPowerRules::Older:
      fLIGHT_PW(defaults, tables, store);
      break;
  }
  const double power = store.Vnum(position, "LIGHT-PW");
  const double display = store.Vnum(position, "LIGHT-DISP-PW");
  fLIGHT_DF(defaults, tables, store);
  fLIGHT_FO(defaults, tables, store);

  const double dfAverage = store.Vnum(position, "LIGHT-DF");
  const double dfFront = store.Vnum(position, "LIGHT-DF-F");
  const double dfMiddle = store.Vnum(position, "LIGHT-DF-M");
  const double dfBack = store.Vnum(position, "LIGHT-DF-B");
  const double daylitShare = store.Vnum(position, "LIGHT-DL-AREA-PERC") / 100;
  double design = store.Vnum(position, "LIGHT-ILLUM");
  if (store.Value(generalPosition, "ACT-NOT").CodeText() == "ACT") {
    design = std::max(design, store.Vnum(position, "LIGHT-LUX-DESIGN"));
  }

  const int control = store.Vcodid(position, "LIGHT-CONTROL");
  const bool photoelectric = control == codes::kPhotoelectric || control == codes::kManualAndPhotoelectric;
  const bool dimming = photoelectric && store.Vcodid(position, "LIGHT-PHOTO-TYPE") == kDimming;
  const bool frontOnly = photoelectric && store.Vcodid(position, "LIGHT-PH-BACK") == kFrontOnly &&
                         store.Vcodid(position, "LIGHT-WIN/ROOF") != kOtherDaylightSource;
  const bool manual = (control == codes::kManualSwitching || control == codes::kManualAndPhotoelectric) &&
                      store.V1lnum(position, "BR-LIGHT-CHECK", 1) == 0 &&
                      store.Vnum(position, "AREA") < defaults.Value("LIGHT_CEN_AREA_MAN");

  const MonthlyValues start = ScheduleHours(light_t_start, store, position, "LIGHT-T-START");
  const MonthlyValues end = ScheduleHours(light_t_end, store, position, "LIGHT-T-END");
  ExternalIlluminance external(defaults, store, generalPosition);

  double peak = 0.0;
  bool anyLit = false;
  double lastLit = 0.0;
  for (int m = 0; m < kMonths; ++m) {
    // The lit hours are the whole hours from the start to the end, one run of them: from the
    // first whole hour not before the start (none for a start past the last hour, or not a number).
    int first = 0;
    if (!(start[m] <= 0)) first = start[m] <= kHoursOfDay - 1 ? static_cast<int>(std::ceil(start[m])) : kHoursOfDay;
    double sum = 0.0;  // every calculation starts its sums afresh
    for (int hour = first; hour < kHoursOfDay && hour <= end[m]; ++hour) {
      // Daylight illuminances, lux; only a photocell or a manual switch looks at them.
      double front = 0.0, middle = 0.0, back = 0.0, average = 0.0;
      if (photoelectric || manual) {
        const double klux = external.AtWholeHour(tables, m + 1, hour);
        front = dfFront * klux * 10;
        middle = dfMiddle * klux * 10;
        back = dfBack * klux * 10;
        average = dfAverage * klux * 10;
      }
      double photocell = 1.0;
      if (photoelectric) {
        const double fFront = PhotocellFactor(front, design, dimming);
        const double fMiddle = frontOnly ? 1.0 : PhotocellFactor(middle, design, dimming);
        const double fBack = frontOnly ? 1.0 : PhotocellFactor(back, design, dimming);
        photocell = (fFront + fMiddle) * daylitShare * 0.5 + (1 - daylitShare) * fBack;
      }
      const double switching = manual && average > design ? 0.5 : 1.0;
      const double lit = std::min(photocell, switching);
      anyLit = true;
      lastLit = lit;
      if (power != -1) sum += lit * power * light_occupancy_factor[m];
      if (m + 1 == kPeakMonth && power >= 0 && display >= 0) peak = power + display;
    }
    light_daily_sum[m] = sum;
  }
  if (anyLit) light_hour_daylight_factor = lastLit;  // the factor of the last lit hour
  WriteMonthly(store, position, "LIGHT-WHJ", light_daily_sum);
  store.ModKeyNumber(position, "AE-PLG", peak);
}

void ZONE::fLIGHT_ENERGY(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  fLIGHT_DISPLAY(defaults, tables, store);
  fLIGHT_WHJ(defaults, tables, store);
  fLIGHT_PARASITIC(defaults, tables, store);
  fLIGHT_FOD(defaults, tables, store);

  const double display = store.Vnum(position, "LIGHT-DISP-PW");
  const double parasitic = store.Vnum(position, "LIGHT-PARAS-PW-ALL");
  const double displaySwitch = store.Vnum(position, "LIGHT-FOD");
  const MonthlyValues hours = ReadMonthly(store, position, "LIGHT-T-HOURS");
  const MonthlyValues start = ReadMonthly(store, position, "LIGHT-T-START");
  const MonthlyValues end = ReadMonthly(store, position, "LIGHT-T-END");
  const double metering = store.Vnum(generalPosition, "LIGHT-METERING");

  const PROJECTTables::NumericTable daysOfMonth = tables.Numeric("NJ");
  for (int m = 0; m < kMonths; ++m) {
    const double days = daysOfMonth.Value(1, m + 1);
    const double displayDaily = Quotient(hours[m], days) * display * displaySwitch;  // Wh/m2 a day
    // The share of the simulated lit hours that the month's lighting hours fill.
    const double window = end[m] - start[m];
    const double filled = window > 0 ? Quotient(hours[m], (window + 1) * days) : 0.0;
    light_energy[m] = days * (filled * light_daily_sum[m] + kHoursOfDay * parasitic + displayDaily) / 1000 * metering;
  }

  double gainShare = store.Vnum(position, "LIGHT-GAIN-F");
  if (gainShare == codes::kNotGivenNumber) gainShare = defaults.Value("LIGHT_GAIN_F");
  const double area = store.Vnum(position, "AREA");
  MonthlyValues zoneGain{};
  for (int m = 0; m < kMonths; ++m) {
    // The heat of the lamps does not depend on how their energy is metered.
    light_gain[m] = metering != 0 ? gainShare * light_energy[m] / metering : gainShare * light_energy[m];
    zoneGain[m] = area * light_gain[m] * codes::kMjPerKwh;
  }
  WriteMonthly(store, position, "LIGHT-ENERGY", light_energy);
  WriteMonthly(store, position, "LIGHT-GAIN", light_gain);
  WriteMonthly(store, position, "Q-I-LI", zoneGain);
}
