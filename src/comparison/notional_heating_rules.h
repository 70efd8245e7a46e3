// The rules that give one heat source of an HVAC system its notional seasonal heating
// efficiency: the name of the library table (read at row 1, column the notional case) that
// holds it, under the Jersey rules and under the current rules.
#pragma once

namespace notional {

const char* SpaceHeatEfficiencyTable2013(int heatSource, int fuel);
const char* SpaceHeatEfficiencyTable2021(int heatSource, int fuel, int notionalCase, bool modular);

}  // namespace notional
