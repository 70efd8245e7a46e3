// Window U-value, heat-loss coefficient, shading factor and solar gain, and its calculation driver.
#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "core/runstop.h"
#include "envelope/envelope_rules.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/monthly_values.h"
#include "model/window.h"


namespace {

// "ROOF-OPENING-TYPE" code of a rooflight (as against a roof window).
// Glass "U-VALUE-CORR" code of a U-value declared for the vertical position.
constexpr int kDeclaredVertical = 2;
// "SHADING-POSITION" codes.
constexpr int kExternalDevice = 1;
constexpr int kInternalDevice = 2;
// "BRISE-SOLEIL" code of a fixed brise-soleil, which shades only from May to September.
constexpr int kBriseSoleil = 1;
constexpr int kFirstShadedMonth = 5;
constexpr int kLastShadedMonth = 9;
// The month whose shading factor gives the window's effective collecting area: September.
constexpr int kAreaMonth = 9;

// Total solar energy transmittance of the glazing with its movable device in place, by the
// simplified method of EN 13363-1 (g the glazing's value, U its U-value, tau and rho the
// device's solar transmittance and reflectance).
double ShadedTransmittance(const PROJECTDefaults& defaults, int devicePosition, double g, double u, double tau,
                           double rho) {
  const double alpha = 1.0 - tau - rho;
  if (devicePosition == kExternalDevice) {
    const double g1 = defaults.Value("dSHAD_G1");
    const double g2 = defaults.Value("dSHAD_G2");
    const double G = u > 0.0 ? 1.0 / (1.0 / u + 1.0 / g1 + 1.0 / g2) : 0.0;
    return tau * g + alpha * G / g2 + tau * (1.0 - g) * G / g1;
  }
  if (devicePosition == kInternalDevice) {
    const double g2 = defaults.Value("dSHAD_G3");
    const double G = u > 0.0 ? 1.0 / (1.0 / u + 1.0 / g2) : 0.0;
    return g * (1.0 - rho * g - alpha * G / g2);
  }
  return g;
}

// The frame fraction and the projection ratio scale the window's heat loss and solar gain. The
// set-up gives defaults only to windows of an actual building's walls and roofs; a window whose
// input leaves either open anywhere else (in an exterior floor, or in a comparison building) has
// no figure to calculate with, so the run stops naming it rather than multiply by the marker.
void RequireGiven(const BOC& store, int window, KeyName keyword) {
  if (store.Vnum(window, keyword) != envelope::kNotGivenInput) return;
  const BObject& object = store.Object(window);
  StopRun("\nERROR: " + object.ClassName() + " \"" + object.name + "\" in " + store.InputPath() + " gives no " +
          std::string(keyword) + " and none is assumed for a window of its element: its heat loss and solar gain cannot be "
          "calculated\n");
}

}  // namespace

void WINDOW::Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  RequireGiven(store, position, "FRAME-FACTOR");
  RequireGiven(store, position, "DEV-PROJ-RATIO");
  for (TM_BRIDGE& bridge : tmBridges) bridge.Calc(defaults, tables, store);
  fU_VALUE(defaults, tables, store);
  fH_TR(defaults, tables, store);
  fF_SUN(defaults, tables, store);
  fQ_SUN_T(defaults, tables, store);
}

void WINDOW::fU_VALUE(PROJECTDefaults& defaults, PROJECTTables&, BOC& store) {
  const int glass = store.Vrefid(position, "GLASS");
  const double u = store.Vnum(glass, "U-VALUE");
  double correction = 0.0;
  double comparison = u;
  if (store.Vcodid(parentPosition, "TYPE-ENV") == envelope::kRoof) {
    // Glazing in a roof loses more heat than its rating in the vertical position says: a fixed
    // addition by pitch. A rooflight rated in the horizontal position needs none when flat and
    // only the difference between the two additions when pitched.
    const bool pitched = store.Vcodid(parentPosition, "ROOF-PITCH") > envelope::kLastFlatPitchClass;
    const double pitchedCorrection = defaults.Value("DWin_Cor_Pitch");
    const double flatCorrection = defaults.Value("DWin_Cor_Flat");
    const bool rooflight = store.Vcodid(position, "ROOF-OPENING-TYPE") == codes::kRooflight;
    if (!rooflight) {
      correction = pitched ? pitchedCorrection : flatCorrection;
    } else if (store.Vcodid(glass, "U-VALUE-CORR") == kDeclaredVertical) {
      correction = pitched ? pitchedCorrection : flatCorrection;
      comparison = u + flatCorrection;
    } else if (pitched && u > flatCorrection) {
      correction = pitchedCorrection - flatCorrection;
    }
  }
  store.ModKeyNumber(position, "U-VALUE-COMP", comparison);
  store.ModKeyNumber(position, "U-VALUE", u + correction);
}

void WINDOW::fH_TR(PROJECTDefaults& defaults, PROJECTTables&, BOC& store) {
  double h = envelope::AreaFactor(defaults, store.Vcodid(parentPosition, "TYPE")) * store.Vnum(position, "AREA") *
             store.Vnum(position, "DEV-PROJ-RATIO") * store.Vnum(position, "U-VALUE");
  for (const TM_BRIDGE& bridge : tmBridges) h += store.Vnum(bridge.position, "H-TR") * store.Vnum(bridge.position, "MULTIPLIER");
  store.ModKeyNumber(position, "H-TR", h);
}

void WINDOW::fF_SUN(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const int translucency = store.Vcodid(position, "SHADING-TRANSLUCENCY");
  const double tau = tables.Value("tSHAD_SOLAR_TRANS", 1, translucency);
  const double rho = tables.Value("tSHAD_SOLAR_REFL", translucency, store.Vcodid(position, "SHADING-COLOUR"));
  const double g = store.Vnum(position, "TOT-SOL-TRANS-ORI");
  const double shaded = ShadedTransmittance(defaults, store.Vcodid(position, "SHADING-POSITION"), g,
                                            store.Vnum(position, "U-VALUE"), tau, rho);

  // In each month the device is in use for the share of the gain that the weather table gives.
  const Monthly use = envelope::WeatherColumn(tables, store, generalPosition, "tF_shade",
                                              store.Vcodid(parentPosition, "ORIENTATION"));
  Monthly factor{};
  for (size_t m = 0; m < 12; ++m) {
    const double inUse = use[m];
    factor[m] = g > 0.0 ? ((1.0 - inUse) * g + inUse * shaded) / g : 1.0;
  }
  WriteMonthly(store, position, "F-SUN", factor);
}

void WINDOW::fQ_SUN_T(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  const Monthly irradiation = envelope::WeatherColumn(tables, store, generalPosition, "T010",
                                                      store.Vcodid(parentPosition, "ORIENTATION"));
  const Monthly shading = ReadMonthly(store, position, "F-SUN");
  const double fixedShading = store.Vnum(position, "SHADING-FACTOR");
  const double g = store.Vnum(position, "TOT-SOL-TRANS");
  const double area = store.Vnum(position, "AREA");
  const double frame = store.Vnum(position, "FRAME-FACTOR");
  // The window less its frame at the transmittance used, with and without its fixed shading.
  const double shadedGlazed = fixedShading * g * area * (1.0 - frame);
  const double glazed = g * area * (1.0 - frame);
  const bool seasonal = store.Vcodid(position, "BRISE-SOLEIL") == kBriseSoleil;

  Monthly gain{};
  for (int m = 1; m <= 12; ++m) {
    const bool shadedMonth = !seasonal || (m >= kFirstShadedMonth && m <= kLastShadedMonth);
    gain[m - 1] = irradiation[m - 1] * shading[m - 1] * (shadedMonth ? shadedGlazed : glazed);
  }
  WriteMonthly(store, position, "Q-SUN-T", gain);
  store.ModKeyNumber(position, "AREA-G", shadedGlazed * shading[kAreaMonth - 1]);
}
