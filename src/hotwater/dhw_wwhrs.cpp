// Waste-water heat recovery of the showers a generator serves: the heat that a recovery heat
// exchanger takes from the drain water into the shower's cold feed comes off the generator's
// demand, and the recovery pumps draw electricity while the showers run.
//
// Temperatures (tDHW_TEMP, row 1): 1 hot supply, 2 cold feed, 3 mixed water at the shower,
// 4 drain water at the heat exchanger. A shower demand Qs (MJ) is Qs x 1000 / (4.18 (T1 - T2))
// litres of hot water, mixed down to T3 with cold water.
#include <cmath>
#include <vector>

#include "core/boc.h"
#include "hotwater/dhw_common.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/dhw_generator.h"
#include "model/monthly_values.h"

namespace {


// The shower types served, each with its number of showers.
struct ShowerTypes {
  std::vector<int> positions;
  std::vector<double> counts;
  double total = 0.0;  // showers of all types
  bool listed = false;
};

ShowerTypes ServedShowers(const BOC& store, int generator) {
  ShowerTypes s;
  s.counts = store.Vlnum(generator, "SHOWERS-SERVED-NUM");
  s.listed = dhw::ListsShowers(s.counts);
  if (!s.listed) return s;
  for (size_t i = 0; i < s.counts.size(); ++i) {
    s.positions.push_back(dhw::PositionOf(store.V1lnum(generator, "SHOWERS-SERVED-REF-ID", static_cast<int>(i))));
    s.total += s.counts[i];
  }
  return s;
}

}  // namespace

void DHW_GENERATOR::fDEMAND_ADJUST_WWHRS(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  const double hot = tables.Value("tDHW_TEMP", 1, 1);
  const double cold = tables.Value("tDHW_TEMP", 1, 2);
  const double mixed = tables.Value("tDHW_TEMP", 1, 3);
  const double drain = tables.Value("tDHW_TEMP", 1, 4);
  Monthly demand = ReadMonthly(store, position, "Q-DEM-TOT");
  const Monthly showerDemand = ReadMonthly(store, position, "Q-DEM-SHWR-TOT");
  Monthly loss = ReadMonthly(store, position, "DIST-LOSS");
  const Monthly showerLoss = ReadMonthly(store, position, "DIST-LOSS-SHWR");

  Monthly mixedVolume{};
  for (size_t m = 0; m < mixedVolume.size(); ++m) {
    const double hotVolume = showerDemand[m] * 1000 / ((hot - cold) * dhw::kWaterKJPerLitreK);
    mixedVolume[m] = hotVolume * (hot - cold) / (mixed - cold);
  }

  const ShowerTypes showers = ServedShowers(store, position);
  if (showers.listed) {
    std::vector<double> efficiency(showers.positions.size(), 0.0);
    for (size_t i = 0; i < showers.positions.size(); ++i) {
      if (store.Vcodid(showers.positions[i], "WWHRS-FITTED") == codes::kYes) {
        efficiency[i] = store.Vnum(showers.positions[i], "HEAT-REC-SEFF");
      }
    }
    for (size_t m = 0; m < demand.size(); ++m) {
      // Each shower type recovers in its share of all showers served.
      double reclaimed = 0.0;
      if (showers.total > 0) {
        for (size_t i = 0; i < efficiency.size(); ++i) {
          reclaimed += mixedVolume[m] * showers.counts[i] * efficiency[i] * (drain - cold) * dhw::kWaterKJPerLitreK /
                       (showers.total * 1000);
        }
      }
      const double newShowerLoss =
          showerDemand[m] > 0 ? showerLoss[m] * (showerDemand[m] - reclaimed) / showerDemand[m] : 0.0;
      loss[m] = loss[m] - showerLoss[m] + newShowerLoss;
      demand[m] -= reclaimed;
    }
  }

  WriteMonthly(store, position, "Q-DEM-TOT", demand);
  WriteMonthly(store, position, "DIST-LOSS", loss);
  WriteMonthly(store, position, "VOLUME-SHWR", mixedVolume);
}

void DHW_GENERATOR::fWWHRS_PUMP(PROJECTDefaults& defaults, PROJECTTables&, BOC& store) {
  const Monthly mixedVolume = ReadMonthly(store, position, "VOLUME-SHWR");
  const double showerVolume = defaults.Value("dSHOWER_VOL");
  const double showerMinutes = defaults.Value("dSHOWER_DUR");
  Monthly pumpEnergy{};

  const ShowerTypes showers = ServedShowers(store, position);
  if (showers.listed && showers.total > 0) {
    // Power of the pumps of the fitted recovery systems that have one, shared by shower count.
    double power = 0.0;
    for (size_t i = 0; i < showers.positions.size(); ++i) {
      const int shower = showers.positions[i];
      if (store.Vcodid(shower, "WWHRS-FITTED") == codes::kYes && store.Vcodid(shower, "PUMP-USED") == codes::kYes) {
        power += showers.counts[i] * store.Vnum(shower, "PUMP-POWER");
      }
    }
    // Running factor of the pumps against the shower hours, by the number of showers.
    const double running = (defaults.Value("dSHOWER_1") +
                            defaults.Value("dSHOWER_2") * std::pow(showers.total, defaults.Value("dSHOWER_3"))) /
                           defaults.Value("dSHOWER_4");
    for (size_t m = 0; m < pumpEnergy.size(); ++m) {
      const double showersTaken = mixedVolume[m] / showerVolume;
      const double showerHours = showerMinutes * showersTaken / 60;
      pumpEnergy[m] = showerHours * running * power / (showers.total * 1000);
    }
  }
  WriteMonthly(store, position, "WWHRS-PUMP-ENERGY", pumpEnergy);
}
