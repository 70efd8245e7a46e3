// The steps of the green-deal overrides of an activity object that live beside the operation
// itself: the lighting times, the occupancy schedule and the heating set-point average that
// both the set-point overrides and the schedule recompute. All of them work on the keywords of
// the activity object at store position p.
#pragma once

#include "model/monthly_values.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

// The user's standard-day and holiday lighting times ("LIGHT-TIME") replace the monthly
// lighting start and end times, and the monthly lighting hours follow the new period length.
void ApplyLightingTimes(BOC& store, int p);

// The user's hourly occupancy schedule, in the months that "OCCUPANCY-SCH-MONTH" marks with 1,
// gives new occupancy, heating and system times and hours, reweights the occupant gains, the
// minimum outdoor air and the hot water by the scheduled occupancy, and recomputes the heating
// set-point average. `occupancy` is the monthly occupancy factor of the database values.
void ApplyOccupancySchedule(const PROJECTDefaults& defaults, const PROJECTTables& general, BOC& store, int p,
                            const Monthly& occupancy);

// "HEAT-SET-AVE" of every month with a heating set point above 0: the set-back and heating set
// points weighted by the hours outside and inside the system hours of the month's days.
void AverageHeatingSetPoint(const PROJECTTables& general, BOC& store, int p, const Monthly& systemHours);
