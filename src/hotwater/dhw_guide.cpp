// Services compliance-guide value of a hot-water generator: the guide's minimum efficiency for
// a generator of its type and fuel, from the HVAC-generator tables.
#include "core/auxiliar.h"
#include "core/boc.h"
#include "model/codes.h"
#include "model/dhw_generator.h"
#include "zoneenergy/services_guide.h"

namespace {


}  // namespace

void DHW_GENERATOR::fCOMP_GUIDE_NO(PROJECTDefaults&, PROJECTTables&, BOC& store, PROJECTTables& hvgTables) {
  const int type = store.Vcodid(position, "HEAT-GEN-TYPE");
  const double guide = type == codes::kCentralHeatingBoiler
                           ? codes::kGuideNotApplicable
                           : GuideValue(store, hvgTables, compliancePosition, "DHW_",
                                        {type, store.Vcodid(position, "FUEL-TYPE")});
  store.ModKeyNumber(position, "HVACGUIDE-DHW", guide);
}
