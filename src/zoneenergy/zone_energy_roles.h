// Building roles and zone classes as the zone and system energy steps test them: which rule set
// a zone follows, whether a shell-and-core zone is only assumed, the green-deal degradation of a
// user's efficiency, and which heat sources are heat pumps.
#pragma once

#include "model/zone.h"

class BOC;

// The three classes of zone: the actual building (the potentially-managed one included), a
// comparison building of a current rule set, and every other zone (older rule sets).
enum class ZoneRole { Actual, CurrentComparison, OlderComparison };
ZoneRole RoleOf(const BOC& store, const ZONE& zone);

// The general object's "ACT-NOT" reads "ACT".
bool IsActualBuilding(const BOC& store, int generalPosition);

// A zone of a generated comparison building ("ACT-NOT" "NOT") under a current rule set.
bool IsCurrentComparisonZone(const BOC& store, const ZONE& zone);

// A zone marked "SHELL-ASSUMED" in a shell-and-core building checked as built without a
// certificate: its energy is assumed, not delivered. (The systems' counted-zone rule also
// looks at the green-deal code; this one does not.)
bool IsShellAssumedZone(const BOC& store, const ZONE& zone);

// 1 - d / 100 for the zone's degradation percentage d of the given entry in a green-deal run
// (current set at stage 1 of the actual building, potential set otherwise); 1 in other runs.
inline constexpr int kDegradationCoolingSeer = 1;
inline constexpr int kDegradationHeatingEfficiency = 5;
double GreenDealFactor(const BOC& store, const ZONE& zone, int entry);

// Heat-source codes of gas, oil and electric heat pumps.
bool IsHeatPumpSource(int heatSourceCode);

// The sum of the twelve monthly values.
double SumOf(const MonthlyValues& values);
