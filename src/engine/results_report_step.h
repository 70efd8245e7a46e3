// The comparison side of the PDF results report's demand page.
#pragma once

struct DATA;
class TOLV;

// Fills series1 and series2 of the record with the monthly heating and cooling demand
// ("KWH-HEAT-DEMAND-M", "KWH-COOL-DEMAND-M") of the comparison building, each month divided by
// the actual building's "AREA": with `current`, the current notional building of slot 3 (for
// Jersey the reference building for compliance), or the actual building itself in a green-deal
// run; without, the older-method notional building of slot 1, or the actual building itself in
// a Section 63 run. A comparison slot that holds no calculated building, or an actual building
// without floor area, stops the run.
void FillComparisonDemand(const TOLV& run, bool current, DATA& record);
