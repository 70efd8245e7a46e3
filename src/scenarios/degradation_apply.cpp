// The degradation set in force written into a loaded green-deal building's keywords before it is
// calculated: efficiencies and illuminance lowered, fan powers, leakage, gains, air, water and
// hours raised, set points moved the costly way, lighting started earlier and ended later.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "project/project.h"
#include "scenarios/management_rules.h"

namespace {

using management::kHvacEntries;

constexpr double kNoGenerators = -5555;  // first value of a bivalent list without generators
constexpr int kMonthCount = 12;
constexpr double kLatestLightingHour = 23;

using Twelve = std::array<double, kMonthCount>;

double Lowering(double percent) { return 1.0 - percent / 100.0; }
double Raising(double percent) { return 1.0 + percent / 100.0; }

// Every keyword the step writes, so that the project can write them again after a later set-up.
class DegradationWriter {
 public:
  explicit DegradationWriter(BOC& store) : store_(store) {}

  void Scalar(int p, const char* keyword, double factor, bool onlyAboveZero) {
    const double v = store_.Vnum(p, keyword);
    if (onlyAboveZero && !(v > 0)) return;
    store_.ModKeyNumber(p, keyword, factor * v);
    Note(p, keyword);
  }

  // A list of as many values as the input gives, left alone when it holds no generators.
  void OpenList(int p, const char* keyword, double factor) {
    const std::span<const double> read = store_.Value(p, keyword).Numbers();
    if (read.empty() || read[0] == kNoGenerators) return;
    std::vector<double> v(read.begin(), read.end());
    for (double& x : v) x *= factor;
    store_.ModKeyNumbers(p, keyword, v.data(), v.size());
    Note(p, keyword);
  }

  // Twelve monthly values; a list that holds fewer stops the run with the store's message.
  Twelve Months(int p, const char* keyword) const {
    const std::span<const double> v = store_.Value(p, keyword).Numbers();
    if (v.size() < kMonthCount) store_.V1lnum(p, keyword, static_cast<int>(v.size()));
    Twelve out{};
    std::copy_n(v.begin(), std::min<size_t>(v.size(), kMonthCount), out.begin());
    return out;
  }

  void WriteMonths(int p, const char* keyword, const Twelve& values) {
    store_.ModKeyNumbers(p, keyword, values.data(), values.size());
    Note(p, keyword);
  }

  void Monthly(int p, const char* keyword, double factor, bool onlyAboveZero) {
    Twelve v = Months(p, keyword);
    for (double& x : v) {
      if (!onlyAboveZero || x > 0) x *= factor;
    }
    WriteMonths(p, keyword, v);
  }

  std::vector<PROJECT::ScenarioValue> Written() const {
    std::vector<PROJECT::ScenarioValue> out;
    out.reserve(order_.size());
    for (const auto& [p, keyword] : order_) out.push_back({p, keyword, store_.Value(p, keyword)});
    return out;
  }

 private:
  void Note(int p, const char* keyword) {
    order_.emplace_back(p, keyword);
  }

  BOC& store_;
  std::vector<std::pair<int, const char*>> order_;
};

void DegradeSystem(DegradationWriter& w, const BOC& store, const HVAC& hvac, bool current) {
  const auto d = [&](int e) { return hvac.degradation[static_cast<size_t>(current ? e : e + kHvacEntries)]; };
  const double heating = Lowering(d(management::kHeatSseff));
  const int p = hvac.position;
  w.Scalar(p, "COOL-SSEER", Lowering(d(management::kCoolSseer)), true);
  w.Scalar(p, "DUCT-LEAKAGE-PC", Raising(d(management::kDuctLeakage)), false);
  w.Scalar(p, "HEAT-SSEFF", heating, true);
  w.Scalar(p, "HEAT-GEN-SEFF", heating, false);
  w.OpenList(p, "BH-HEAT-SSEFF", heating);
  w.OpenList(p, "BH-HEAT-GEN-SEFF", heating);
  w.Scalar(p, "SFP", Raising(d(management::kSfp)), true);
  for (int generator : store.Vlrefid(p, "DHW-SERVED-REF")) {
    if (generator < 0) continue;
    w.Scalar(generator, "HVAC-SYSTEM-EFF", heating, false);
    w.OpenList(generator, "BH-HVAC-SYSTEM-EFF", heating);
  }
}

void DegradeZone(DegradationWriter& w, const PROJECTTables& tables, ZONE& zone, bool current) {
  const auto& set = current ? zone.degradation_current : zone.degradation_potential;
  const auto d = [&set](int e) { return set[static_cast<size_t>(e)]; };
  const int p = zone.position;
  w.Monthly(p, "COOL-SET-POINT", Lowering(d(management::kCoolSetPoint)), true);
  w.Monthly(p, "EQUP-HG-SEN", Raising(d(management::kEquipment)), false);
  w.Scalar(p, "AE-PIG", Raising(d(management::kEquipment)), false);
  w.Monthly(p, "OA-FLOW-PERS-MIN", Raising(d(management::kFreshAir)), false);
  w.Monthly(p, "OA-FLOW-PERS-DES", Raising(d(management::kFreshAir)), false);
  w.Monthly(p, "HEAT-SET-POINT", Raising(d(management::kHeatSetPoint)), true);
  w.Monthly(p, "DHW", Raising(d(management::kHotWater)), false);
  w.Scalar(p, "LIGHT-DISP-PW", Raising(d(management::kDisplayLighting)), false);
  w.Scalar(p, "LIGHT-LUX-DESIGN", Lowering(d(management::kIlluminance)), false);

  // Lighting starts earlier and ends later; its hours grow with the lit period.
  const Twelve start = w.Months(p, "LIGHT-T-START");
  const Twelve end = w.Months(p, "LIGHT-T-END");
  Twelve newStart{}, newEnd{};
  for (int m = 0; m < kMonthCount; ++m) {
    newStart[m] = std::max(0.0, Lowering(d(management::kLightStart)) * start[m]);
    newEnd[m] = std::min(kLatestLightingHour, Raising(d(management::kLightEnd)) * end[m]);
  }
  w.WriteMonths(p, "LIGHT-T-START", newStart);
  w.WriteMonths(p, "LIGHT-T-END", newEnd);
  Twelve hours = w.Months(p, "LIGHT-T-HOURS");
  for (int m = 0; m < kMonthCount; ++m) {
    // A month whose period has no length keeps its hours.
    const double before = end[m] - start[m] + 1;
    if (before != 0) hours[m] *= (newEnd[m] - newStart[m] + 1) / before;
  }
  w.WriteMonths(p, "LIGHT-T-HOURS", hours);
  zone.light_t_start.assign(newStart.begin(), newStart.end());
  zone.light_t_end.assign(newEnd.begin(), newEnd.end());

  w.Scalar(p, "Q50-INF", Raising(d(management::kAirPermeability)), false);
  for (const char* keyword : {"SYS-T-HOURS", "SYS-HEAT-T-HOURS"}) {
    Twelve h = w.Months(p, keyword);
    for (int m = 0; m < kMonthCount; ++m) {
      h[m] = std::min(Raising(d(management::kSystemHours)) * h[m], 24.0 * tables.Value("NJ", 1, m + 1));
    }
    w.WriteMonths(p, keyword, h);
  }
  for (const char* keyword : {"VENT-SFP", "VENT-SFP-EXH", "SFP-TU", "SFP-NC"}) {
    w.Scalar(p, keyword, Raising(d(management::kVentilationFans)), false);
  }
}

}  // namespace

void PROJECT::fAPPLY_DEGRADATION(PROJECTDefaults&, PROJECTTables& tables) {
  BOC& store = inputStore;
  if (!management::GreenDealRun(store, compliancePos)) return;
  // Once per loaded building: a second application would degrade the degraded values.
  if (degradationApplied) return;
  degradationApplied = true;
  const bool current = management::CurrentSetInForce(store, generalPos, compliancePos);
  DegradationWriter writer(store);
  for (HVAC& hvac : hvacs) {
    DegradeSystem(writer, store, hvac, current);
    for (ZONE& zone : hvac.zones) DegradeZone(writer, tables, zone, current);
  }
  for (ScenarioValue& v : writer.Written()) scenarioValues.push_back(std::move(v));
}
