// The current notional building's photovoltaic array, sized from figures of the actual
// building: England and Northern Ireland a share of the foundation area weighted between top-lit
// and other floor area and reduced by the heat-pump share of the heating demand; Wales a share of
// the floor area up to a share of the roof; Scotland the same reduced by the heat-pump share, as
// an area.
#include "comparison/comparison_object.h"
#include "comparison/notional_cases.h"
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/pvs.h"

void PVS::Notional(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison, int nc) {
  ComparisonObject o(comparison, "Notional PVS", "PVS");
  const int g = generalPosition;
  const double floorArea = store.Vnum(g, "BUILDING-AREA-CALC");
  const double roofArea = store.Vnum(g, "TOTAL-ROOF-AREA");
  const double foundation = store.Vnum(g, "FOUNDATION-AREA");
  const double topLit = store.Vnum(g, "TOP-LIT-AREA");
  const double otherLit = store.Vnum(g, "UNSIDE-LIT-AREA");
  const double heatPumpShare = store.Vnum(g, "DEM-HEAT-PUMP-RATIO");
  double area = 0.0;
  double peak = 0.0;
  if (nc < notional::kWalesCase) {
    const double share = floorArea > 0 ? defaults.Value("dNOT_PV_RATIO4") * topLit / floorArea +
                                             defaults.Value("dNOT_PV_RATIO3") * otherLit / floorArea
                                       : 0.0;
    area = (1 - heatPumpShare) * share * foundation;
    peak = area * defaults.Value("dNOT_PV_KW_COEFF");
  } else {
    const double ratio =
        nc <= 17 ? tables.Value("tNOT_PV_RATIO1_W2021", 1, 1) : defaults.Value("dNOT_PV_RATIO1_S2021");
    area = ratio * floorArea;
    const double roofCap = defaults.Value("dNOT_PV_RATIO2") * roofArea;
    if (roofArea > 0 && area > roofCap) area = roofCap;
    if (nc <= 17) {
      peak = defaults.Value("dNOT_PV_KW_COEFF") * area;
    } else {
      area = (1 - heatPumpShare) * area;
    }
  }
  if (nc >= notional::kEnglandCase && nc <= 17) {
    o.Number("KW-PEAK", peak);
    o.Code("SES-ORIENTATION", defaults.TValue("dNOT_PV_ORIENT"));
    o.Code("SES-INCLINATION", defaults.TValue("dNOT_PV_INCLIN"));
    o.Code("OVERSHADE-TYPE", defaults.TValue("dNOT_PV_OVERSHAD"));
    o.Code("VENT-STRATEGY", defaults.TValue("dNOT_PV_VENT"));
  } else {
    o.Number("AREA", area);
  }
  o.AppendTo(comparison);
}
