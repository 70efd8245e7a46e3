// The PDF results report of the actual building, with the comparison building's demand.
#include "engine/results_report_step.h"

#include <string>

#include "core/runstop.h"
#include "engine/tolv.h"
#include "model/codes.h"
#include "reports/pdf_data.h"

// Chooses the building whose monthly demand the PDF report sets against the actual building,
// scales that demand by floor area and passes it to the actual building's report writer. The
// run-type codes must already have been read.
void FillComparisonDemand(const TOLV& run, bool current, DATA& record) {
  const PROJECT& actual = run.slots[kActualSlot];
  const double area = actual.inputStore.Vnum(actual.generalPos, "AREA");

  // Each flag value consults one code only: with `current` false, gdType has no effect.
  const bool itself = current ? run.gdType == codes::kGreenDeal : run.s63Type == codes::kS63ActionPlan;
  const int sourceSlot = itself ? kActualSlot : current ? kNotionalSlot : kOlderNotionalSlot;
  const PROJECT& source = run.slots[sourceSlot];
  // Must come before the reads below, which use generalPos as a position in the source's store.
  if (source.generalPos < 0 || source.generals.empty()) {
    StopRun("\nERROR: The results report compares the actual building with the building of slot " +
            std::to_string(sourceSlot) + ", which has not been calculated\n");
  }
  // The divisor is the actual building's area even when another slot is the source: 500 over an
  // area of 100 gives 5.
  record.series1 = source.inputStore.Vlnum_Div(source.generalPos, "KWH-HEAT-DEMAND-M", area);
  record.series2 = source.inputStore.Vlnum_Div(source.generalPos, "KWH-COOL-DEMAND-M", area);
}

void TOLV::fTOLVReport(bool current) {
  DATA comparison;
  FillComparisonDemand(*this, current, comparison);
  slots[kActualSlot].PDF_Report(inputPath, comparison);
}
