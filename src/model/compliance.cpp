// Set-up and building-level values of the compliance object.
#include "model/compliance.h"

#include "core/boc.h"
#include "core/runstop.h"

namespace {

// Run-type codes of the compliance object.
constexpr int kEpcScotland = 4;   // "EPC-TYPE"
constexpr int kBrScotland = 3;    // "BR-TYPE"

}  // namespace

void COMPLIANCE::Init(PROJECTTables&, BOC& store) {
  // The Scottish certificate and the Scottish compliance check follow rule sets that one run
  // can no longer apply together; the assessor has to run them apart.
  if (store.Vcodid(position, "EPC-TYPE") == kEpcScotland && store.Vcodid(position, "BR-TYPE") == kBrScotland) {
    StopRun("\n\nERROR: Scotland's compliance calculation can no longer run simultaneously with EPC calculation.\n");
  }
}

// Not built yet: no "Q50-INF-AVE" is written.
void COMPLIANCE::fCalcInf(PROJECTDefaults&, PROJECTTables&, BOC&) {}
