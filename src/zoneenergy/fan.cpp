// Fan: effective connected power.
#include "model/fan.h"

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryTab.h"

namespace {

constexpr double kSqrt3 = 1.7320508075688772;  // a three-phase supply

}  // namespace

void FAN::Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) { fP_EFF_CONNECT(defaults, tables, store); }

void FAN::fP_EFF_CONNECT(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  const double shaft = store.Vnum(position, "P-SHAFT");
  const double control =
      tables.Value("T019", store.Vcodid(parentPosition, "SYSTEM-TYPE"), store.Vcodid(position, "FLOW-CTRL-TYPE"));
  const int supply = store.Vcodid(position, "FAN-TYPE");
  const double powerFactor = supply == 2   ? store.Vnum(position, "POWER-FACTOR")
                             : supply == 3 ? store.Vnum(position, "POWER-FACTOR") * kSqrt3
                                           : 1.0;
  const double electric = store.Vnum(position, "FAN-U-ELE") * store.Vnum(position, "FAN-I") * powerFactor;
  const double ratio = electric != 0 ? shaft * 1000 / electric : 1.0;
  // A fan without shaft power on a live supply has no ratio to divide by: its power is 0.
  store.ModKeyNumber(position, "P-EFF-CONNECT", ratio != 0 ? shaft * control / ratio : 0.0);
}
