// Solar water heating by the monthly correlation method of EN 15316-4-3: two dimensionless
// ratios, collector-loop heat loss over the hot-water demand (X) and absorbed solar energy over
// the demand (Y), give through a cubic correlation the solar share of each month's demand. The
// system's store and pipes lose part of that heat, its pump draws electricity, and a solar
// store inside the generator's own store adds its volume to it.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "core/runlog.h"
#include "hotwater/dhw_common.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/monthly_values.h"
#include "model/ses.h"
#include "renewables/solar_plane.h"

namespace {


// "SES-PRE-HEAT-TYPE": 1 a solar cylinder of its own, 2 the solar volume inside the
// generator's store.
constexpr int kSeparateCylinder = 1;
constexpr int kCombinedCylinder = 2;
constexpr const char* kSeparateCylinderText = "Separate solar cylinder";
constexpr int kGeneratorWithoutStore = 2;  // "STORE-SYSTEM" code of the generator
constexpr int kPumpedByMains = 3;          // "SES-CIRC-SYS"

bool Known(const BOC& store, int at, const char* K) { return store.Vcod(at, K) == "YES"; }

struct Collector {
  double zeroLoss, a1, a2, incidence;
};

Collector CollectorParameters(const PROJECTDefaults& defaults, const PROJECTTables& tables, const BOC& store, int at) {
  if (Known(store, at, "COLLECTOR-PAR-KNOWN")) {
    return {store.Vnum(at, "SIGMA-ZERO"), store.Vnum(at, "A1"), store.Vnum(at, "A2"), store.Vnum(at, "IAM")};
  }
  const int type = store.Vcodid(at, "COLLECTOR-TYPE");
  return {tables.Value("tSES_SIGMA_ZERO_DEFAULT", 1, type), tables.Value("T102_SES_A1", 1, type),
          defaults.Value("dSES_A2_DEFAULT"), tables.Value("T102_SES_IAM", 1, type)};
}

}  // namespace

void SES::Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  fQ_RAD(defaults, tables, store);
  fQ_SES(defaults, tables, store);
}

void SES::fQ_RAD(PROJECTDefaults&, PROJECTTables& tables, BOC& store) { WritePlaneIrradiation(tables, store, *this); }

void SES::fQ_SES(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const int generator = parentPosition;
  // A solar store cannot sit inside a generator that has none: it becomes a cylinder of its own.
  if (store.Vcodid(position, "SES-PRE-HEAT-TYPE") == kCombinedCylinder &&
      store.Vcodid(generator, "STORE-SYSTEM") == kGeneratorWithoutStore) {
    SendLog("\nWARNING: Storage for SES " + store.Object(position).name + " was changed to \"" +
            kSeparateCylinderText + "\" as the HW system " + store.Object(generator).name + " has no storage.\n");
    WriteLog();
    store.ModKey(position, "SES-PRE-HEAT-TYPE", kSeparateCylinderText);
  }
  const int preHeat = store.Vcodid(position, "SES-PRE-HEAT-TYPE");

  const double areaServed = store.Vnum(generator, "AREA-SERVED");
  store.ModKeyNumber(position, "AREA-SERVED", areaServed);
  const Monthly generatorDemand = ReadMonthly(store, generator, "Q-DEM-TOT");
  Monthly demand{};  // kWh
  for (size_t m = 0; m < demand.size(); ++m) demand[m] = generatorDemand[m] / dhw::kMJPerKWh;

  const double area = store.Vnum(position, "AREA");
  const Collector c = CollectorParameters(defaults, tables, store, position);
  const double loopLoss = Known(store, position, "U-LOOP-P-KNOWN")
                              ? store.Vnum(position, "U-LOOP-P")
                              : defaults.Value("dSES_U_LOOP_1") + defaults.Value("dSES_U_LOOP_2") * area;
  const double lossCoefficient =
      area > 0 ? c.a1 + defaults.Value("dSES_U_LOOP_3") * c.a2 + loopLoss / area : 0.0;

  // The heat exchanger of the collector loop lowers what reaches the water.
  double exchanger = 1.0;
  if (Known(store, position, "HEAT-EXCHANGE")) {
    if (!Known(store, position, "HEAT-EXCH-LOSS-KNOWN")) {
      exchanger = defaults.Value("dSES_SIGMA_LOOP");
    } else {
      const double transfer = store.Vnum(position, "HEAT-EXCH-LOSS");
      if (transfer > 0) exchanger = 1 - c.zeroLoss * area * c.a1 / transfer;
    }
  }

  // Reference temperature of the hot-water store against the outdoor air.
  const std::string outdoorTable = "T003_" + WeatherCode(store, generalPosition);
  const double coldFeed = tables.Value("tDHW_TEMP", 1, 2);
  const double tr1 = defaults.Value("dSES_TEMP_REF_1"), tr2 = defaults.Value("dSES_TEMP_REF_2");
  const double tr3 = defaults.Value("dSES_TEMP_REF_3"), tr4 = defaults.Value("dSES_TEMP_REF_4");
  const double hotWater = defaults.Value("dSES_HW_TEMP");
  Monthly difference{};
  for (size_t m = 0; m < difference.size(); ++m) {
    const double outdoor = tables.Value(outdoorTable, 1, static_cast<int>(m) + 1);
    difference[m] = tr1 + tr2 * hotWater + tr3 * coldFeed - tr4 * outdoor - outdoor;
  }

  double volume = store.Vnum(position, "SES-STORE-VOL");
  if (volume == 0) {
    volume = dhw::WriteBack(store, position, "SES-STORE-VOL", defaults.Value("dSES_SES_VOL_1") * area);
  }
  if (preHeat == kCombinedCylinder) {
    const double held = store.Vnum(generator, "STORE-VOL-SES") + store.Vnum(position, "MULTIPLIER") * volume;
    store.ModKeyNumber(generator, "STORE-VOL-SES", held);
  }
  const double storageCorrection = volume > 0 ? std::pow(defaults.Value("dSES_VOL_REF") * area / volume, 0.25) : 0.0;

  const Monthly radiation = ReadMonthly(store, position, "Q-RAD-M");  // MJ/m2
  std::array<double, 6> k{};
  for (size_t i = 0; i < k.size(); ++i) k[i] = tables.Value("T102_SES_CORREL_FACTORS", 1, static_cast<int>(i) + 1);
  Monthly hours{}, irradiance{}, output{};
  for (size_t m = 0; m < hours.size(); ++m) {
    hours[m] = tables.Value("NJ", 1, static_cast<int>(m) + 1) * 24;
    irradiance[m] = 1000 * radiation[m] / (dhw::kMJPerKWh * hours[m]);  // W/m2
    if (!(demand[m] > 0)) continue;
    const double x = area * lossCoefficient * exchanger * difference[m] * storageCorrection * hours[m] /
                     (1000 * demand[m]);
    const double y = area * c.incidence * c.zeroLoss * exchanger * irradiance[m] * hours[m] / (1000 * demand[m]);
    const double share = k[0] * y + k[1] * x + k[2] * y * y + k[3] * x * x + k[4] * y * y * y + k[5] * x * x * x;
    output[m] = std::clamp(share, 0.0, 1.0) * demand[m];
  }

  // Pump electricity, spread over the year's pump hours by the month's irradiance.
  const double pumpPower = Known(store, position, "AUX-POWER-KNOWN")
                               ? store.Vnum(position, "AUX-POWER")
                               : defaults.Value("dSES_PUMP_POWER_1") + defaults.Value("dSES_PUMP_POWER_2") * area;
  double irradianceSum = 0.0;
  for (double v : irradiance) irradianceSum += v;
  const bool activated = store.Vcodid(generator, "ACTIVATED") == codes::kYes;
  const bool mainsPump = store.Vcodid(position, "SES-CIRC-SYS") == kPumpedByMains;
  Monthly pumpEnergy{};
  if (activated) {
    for (size_t m = 0; m < pumpEnergy.size(); ++m) {
      const double pumpHours =
          hours[m] > 0 && irradianceSum > 0 ? defaults.Value("dSES_PUMP_TIME") * irradiance[m] / irradianceSum : 0.0;
      pumpEnergy[m] = mainsPump ? pumpPower * pumpHours / 1000 : 0.0;
    }
  }
  WriteMonthly(store, position, "KWH-SES-AUX-M", pumpEnergy);

  // A cylinder of its own loses heat from its store and pipes, in proportion to the solar share.
  Monthly storeLoss{}, pipeLoss{};
  if (preHeat == kSeparateCylinder) {
    const double factor = dhw::StoreLossFactor(defaults, store.Vcodid(position, "STORE-INSULAT-TYPE"),
                                               store.Vnum(position, "STORE-INSULAT-THICK"));
    const double monthlyStoreLoss = dhw::StoreMonthlyLossKWh(defaults, areaServed, factor, volume);
    const double pipeShare = tables.Value("T102_SES_PIPE_LOSSES", 1, store.Vcodid(position, "PIPE-INSULAT"));
    for (size_t m = 0; m < output.size(); ++m) {
      storeLoss[m] = demand[m] > 0 ? output[m] * monthlyStoreLoss / demand[m] : 0.0;
      pipeLoss[m] = output[m] > 0 ? output[m] * pipeShare : 0.0;
    }
  }
  const double fittedOutShare = store.Vnum(generator, "SC-ACTUAL-RATIO");
  Monthly delivered{};
  for (size_t m = 0; m < delivered.size(); ++m) {
    const double net = activated ? std::max(0.0, output[m] - storeLoss[m] - pipeLoss[m]) : 0.0;
    delivered[m] = dhw::kMJPerKWh * net * fittedOutShare;
  }
  WriteMonthly(store, position, "Q-SES-HW-M", delivered);
}
