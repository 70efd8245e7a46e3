// The green-deal management questions and the parameters they degrade: the entries of the HVAC
// and zone degradation sets, which question of which level reaches which entries, the library
// names of the shares and caps, and the rule that picks the set in force.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class BOC;

namespace management {

// Entries of an HVAC system's set, in set order; the system keeps its current set in entries 0
// to 3 of its degradation array and its potential set in entries 4 to 7.
inline constexpr int kHvacEntries = 4;
inline constexpr std::array<const char*, kHvacEntries> kHvacEntryNames = {"COOL_SSEER", "DUCT_LEAKAGE_PC",
                                                                          "HEAT_SSEFF", "SFP"};
enum HvacEntry { kCoolSseer = 0, kDuctLeakage = 1, kHeatSseff = 2, kSfp = 3 };

// Entries of a zone's set, in set order.
inline constexpr int kZoneEntries = 14;
inline constexpr std::array<const char*, kZoneEntries> kZoneEntryNames = {
    "COOL_SET_POINT", "COOL_SSEER_ZONE", "EQUIPMENT_PW", "FRESH_AIR_RATE", "HEAT_SET_POINT",
    "HEAT_SSEFF_ZONE", "HOT_WATER_USE",  "LIGHT_DISP_PW", "LIGHT_ILLUM",    "LIGHT_T_START",
    "LIGHT_T_END",    "Q50_INF",         "VENT_SFP",      "SYS_T_HOURS"};
enum ZoneEntry {
  kCoolSetPoint = 0,
  kCoolSseerZone = 1,
  kEquipment = 2,
  kFreshAir = 3,
  kHeatSetPoint = 4,
  kHeatSseffZone = 5,
  kHotWater = 6,
  kDisplayLighting = 7,
  kIlluminance = 8,
  kLightStart = 9,
  kLightEnd = 10,
  kAirPermeability = 11,
  kVentilationFans = 12,
  kSystemHours = 13
};

// The level whose lists a question is answered in.
enum class Level { General, Hvac, Zone };

inline constexpr int kQuestions = 18;

// The entries one question degrades: bit e of a mask stands for entry e of its set.
struct QuestionEntries {
  Level level;
  std::uint8_t hvac;
  std::uint16_t zone;
};

// Question q (1 to 18) at index q - 1.
const std::array<QuestionEntries, kQuestions>& QuestionTable();

// The library names of the share of entry `entry` for question q, and of an entry's cap.
std::string HvacShareName(int entry, int question);
std::string ZoneShareName(int entry, int question);
std::string HvacCapName(int entry);
std::string ZoneCapName(int entry);

// True when the set in force is the current one: a green-deal run at its first stage, on a
// building other than the potentially-managed one. Outside green-deal runs no set is in force.
bool GreenDealRun(const BOC& store, int compliance);
bool CurrentSetInForce(const BOC& store, int general, int compliance);

// The question numbers of the score positions of each group (positions from 1).
inline constexpr std::array<int, 8> kGeneralQuestionOfPosition = {1, 2, 3, 4, 13, 14, 17, 18};
inline constexpr int kFirstHvacQuestion = 5;
inline constexpr int kFirstZoneQuestion = 15;

}  // namespace management
