// The pages of the PDF results report "_tolv.pdf", drawn on the canvas they are given so that
// a test can record them: the main page with the building's name and type, the disclaimer, the
// four end-use charts, the CO2 chart, the renewable displacement and the floor area; and, in
// every run but a green-deal or Section 63 one, the demand page that sets the actual building's
// heating and cooling demand beside the comparison building's.
#pragma once

#include "reports/pdf_canvas.h"
#include "reports/pdf_data.h"

class PROJECT;

namespace pdf_results {

// Whether the report has its demand page: neither "GD-TYPE" nor "S63-TYPE" of the first
// compliance object has code 2.
bool HasDemandPage(const PROJECT& actual);

// `record` is the report's chart record, refilled before each chart.
void DrawMainPage(PdfCanvas& page, const PROJECT& actual, DATA& record);
// `comparison` holds the comparison building's monthly heating (series1) and cooling (series2)
// demand per m2 of the actual building's floor area.
void DrawDemandPage(PdfCanvas& page, const PROJECT& actual, const DATA& comparison, DATA& record);

}  // namespace pdf_results
