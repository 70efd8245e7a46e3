/*
 * Builds a constant table at compile time that gives each question a level and two bit masks, and
 * hands it out by reference. The number of a set bit is also the entry number that the name
 * functions take, so a mask, an entry and a question number together lead to the key of a library
 * value. Two separate predicates read the store to tell whether a run uses the degradation sets
 * and which set applies.
 */
#include "scenarios/management_rules.h"

#include "core/boc.h"
#include "model/codes.h"

namespace management {

namespace {

constexpr int kFirstGreenDealStage = 1;  // "GD-STAGE"

// Sets bit e for each listed entry, so kCoolSseer (0) and kHeatSseff (2) give 1 + 4 = 5. The order
// of the list does not matter, and naming an entry twice changes nothing.
constexpr std::uint8_t HvacBits(std::initializer_list<HvacEntry> entries) {
  std::uint8_t bits = 0;
  for (HvacEntry e : entries) bits = static_cast<std::uint8_t>(bits | (1u << e));
  return bits;
}

// Zone entries run up to 13, so the mask needs 16 bits: kSystemHours alone is 1 << 13 = 8192,
// which an 8-bit mask would lose.
constexpr std::uint16_t ZoneBits(std::initializer_list<ZoneEntry> entries) {
  std::uint16_t bits = 0;
  for (ZoneEntry e : entries) bits = static_cast<std::uint16_t>(bits | (1u << e));
  return bits;
}

constexpr std::uint8_t kBothEfficiencies = HvacBits({kCoolSseer, kHeatSseff});
constexpr std::uint8_t kEfficienciesAndFans = HvacBits({kCoolSseer, kHeatSseff, kSfp});
constexpr std::uint8_t kAllHvac = HvacBits({kCoolSseer, kDuctLeakage, kHeatSseff, kSfp});
constexpr std::uint16_t kGeneralUse =
    ZoneBits({kEquipment, kFreshAir, kHotWater, kIlluminance, kSystemHours});
constexpr std::uint16_t kSetPointsAirAndFans = ZoneBits({kCoolSetPoint, kFreshAir, kHeatSetPoint, kVentilationFans});
constexpr std::uint16_t kHoursAndFans = ZoneBits({kSystemHours, kVentilationFans});
constexpr std::uint16_t kLightingTimes = ZoneBits({kDisplayLighting, kLightStart, kLightEnd});

// Only a row's place ties it to its question, so inserting or moving a row renumbers the ones
// after it. A dropped row would still compile and leave the last one zero-filled, as General with
// empty masks.
constexpr std::array<QuestionEntries, kQuestions> kTable = {{
    {Level::General, kBothEfficiencies, kGeneralUse},                                             // 1
    {Level::General, kBothEfficiencies, kGeneralUse},                                             // 2
    {Level::General, kBothEfficiencies, kGeneralUse},                                             // 3
    {Level::General, kBothEfficiencies, ZoneBits({kIlluminance})},                                // 4
    {Level::Hvac, kEfficienciesAndFans, ZoneBits({kFreshAir, kVentilationFans})},                 // 5
    {Level::Hvac, kEfficienciesAndFans, kSetPointsAirAndFans},                                    // 6
    {Level::Hvac, kEfficienciesAndFans, kSetPointsAirAndFans},                                    // 7
    {Level::Hvac, kEfficienciesAndFans, kSetPointsAirAndFans},                                    // 8
    {Level::Hvac, kAllHvac, ZoneBits({kCoolSetPoint, kHeatSetPoint, kVentilationFans})},          // 9
    {Level::Hvac, kAllHvac, kHoursAndFans},                                                       // 10
    {Level::Hvac, kAllHvac, kHoursAndFans},                                                       // 11
    {Level::Hvac, kAllHvac, kHoursAndFans},                                                       // 12
    {Level::General, 0, kLightingTimes},                                                          // 13
    {Level::General, 0, ZoneBits({kDisplayLighting, kIlluminance, kLightStart, kLightEnd})},      // 14
    {Level::Zone, 0,
     ZoneBits({kCoolSetPoint, kCoolSseerZone, kHeatSetPoint, kHeatSseffZone, kSystemHours})},     // 15
    {Level::Zone, 0, kLightingTimes},                                                             // 16
    {Level::General, 0, ZoneBits({kCoolSetPoint, kHeatSetPoint, kAirPermeability, kSystemHours})},  // 17
    {Level::General, HvacBits({kCoolSseer}), ZoneBits({kSystemHours})},                           // 18
}};

}  // namespace

const std::array<QuestionEntries, kQuestions>& QuestionTable() { return kTable; }

// Entry 0 and question 5 give "dDeg_COOL_SSEER_Q5". The entry indexes the name array without a
// check, so it must be 0 to 3.
std::string HvacShareName(int entry, int question) {
  return std::string("dDeg_") + kHvacEntryNames[static_cast<size_t>(entry)] + "_Q" + std::to_string(question);
}
std::string ZoneShareName(int entry, int question) {
  return std::string("dDeg_") + kZoneEntryNames[static_cast<size_t>(entry)] + "_Q" + std::to_string(question);
}
// The name carries no question number, so an entry has one cap for all questions: entry 3 gives
// "dCap_SFP".
std::string HvacCapName(int entry) { return std::string("dCap_") + kHvacEntryNames[static_cast<size_t>(entry)]; }
std::string ZoneCapName(int entry) { return std::string("dCap_") + kZoneEntryNames[static_cast<size_t>(entry)]; }

bool GreenDealRun(const BOC& store, int compliance) { return store.Vcodid(compliance, "GD-TYPE") == codes::kGreenDeal; }

// GD-TYPE is not tested here, so a false result means the potential set only once GreenDealRun has
// returned true.
bool CurrentSetInForce(const BOC& store, int general, int compliance) {
  return store.Vcodid(compliance, "GD-STAGE") == kFirstGreenDealStage && store.Vcod(general, "NOT-TYPE") != "PMB";
}

}  // namespace management
