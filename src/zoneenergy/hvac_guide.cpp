// Services compliance-guide values of an HVAC system: the guide's heating and cooling generator
// efficiencies, central specific fan power and heat-recovery efficiency for systems of the same
// kind. A kind the system type does not have is marked as not applicable before any lookup.
#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/hvac.h"
#include "zoneenergy/services_guide.h"

void HVAC::fCOMP_GUIDE_NO(PROJECTDefaults&, PROJECTTables& tables, BOC& store, PROJECTTables& hvgTables) {
  const int c = compliancePosition;
  const int type = store.Vcodid(position, "TYPE");
  auto typeHas = [&](const char* flagTable) { return tables.Value(flagTable, 1, type) == 1; };

  const double heat = typeHas("tSYS_HEAT") ? GuideValue(store, hvgTables, c, "HEAT_",
                                                        {type, store.Vcodid(position, "HEAT-SOURCE"),
                                                         store.Vcodid(position, "FUEL-TYPE")})
                                           : codes::kGuideNotApplicable;
  store.ModKeyNumber(position, "HVACGUIDE-HEAT", heat);

  const double cool = typeHas("tSYS_COOL") ? GuideValue(store, hvgTables, c, "COOL_",
                                                        {type, store.Vcodid(position, "CHILLER-TYPE"),
                                                         store.Vcodid(position, "CHILLER-KW")})
                                           : codes::kGuideNotApplicable;
  store.ModKeyNumber(position, "HVACGUIDE-COOL", cool);

  const bool ventilates = typeHas("tSYS_VENT");
  const double sfp = ventilates ? GuideValue(store, hvgTables, c, "HVAC_SFP_", {type}) : codes::kGuideNotApplicable;
  store.ModKeyNumber(position, "HVACGUIDE-SFP", sfp);

  double recovery = codes::kGuideNotApplicable;
  if (ventilates) {
    const int system = store.Vcodid(position, "HEAT-REC-SYSTEM");
    if (system != 1) recovery = GuideValue(store, hvgTables, c, "HVAC_HREC_", {type, system});
  }
  store.ModKeyNumber(position, "HVACGUIDE-HEAT-REC", recovery);
}
