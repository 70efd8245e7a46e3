// Links of the solar air collectors with the walls that carry them (count, positions, areas,
// orientations, inclination classes) and the zones they supply (count, total share, the
// share-weighted mean heating set point), in the order of the systems, zones and walls.
#pragma once

#include <deque>

class BOC;
struct HVAC;
struct SOLAR_COLLECTOR;

namespace renewables {

void LinkCollectorWalls(BOC& store, const std::deque<HVAC>& hvacs);
void LinkCollectorZones(BOC& store, const std::deque<HVAC>& hvacs, const std::deque<SOLAR_COLLECTOR>& solarCollectors);

}  // namespace renewables
