// The rules that give one hot-water heat source its notional seasonal efficiency: the name of
// the library table (read at row 1, column the notional case) that holds it, under the older
// rules and under the current rules.
#pragma once

namespace notional {

const char* WaterHeatEfficiencyTable2013(int heatSource, int fuel, int genType);
const char* WaterHeatEfficiencyTable2021(int heatSource, int fuel, int genType, int notionalCase, bool highDemand);

}  // namespace notional
