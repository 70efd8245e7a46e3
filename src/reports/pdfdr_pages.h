// The pages of the PDF data reflection report, drawn on the canvas or document they are given
// so that a test can record them or count them.
#pragma once

#include <string>

#include "reports/pdf_canvas.h"

class PdfDocument;
class PROJECT;
class PROJECTTables;
struct HVAC;
struct ZONE;

namespace pdf_dr {

// The first page: title band, date line, project band, the general, services, assessor,
// analysis and software tables, the summary of objects and the constructions and glazings in use
// (which it marks in the store first).
void DrawFirstPage(PdfCanvas& page, PROJECT& project, const std::string& date);
void DrawHotWaterPage(PdfCanvas& page, const PROJECT& project);
// The renewables page exists when the building has solar water heating, photovoltaics, wind or
// combined heat and power.
bool HasRenewablesPage(const PROJECT& project);
void DrawRenewablesPage(PdfCanvas& page, const PROJECT& project);
void DrawSolarCollectorPage(PdfCanvas& page, const PROJECT& project);
// Adds the HVAC pages, three systems that serve zones to a page (always at least one page).
void DrawHvacPages(PdfDocument& document, const PROJECT& project, const PROJECTTables& tables);
// Adds the zone's page, and its continuation page when it has more than ten envelope elements.
void DrawZonePages(PdfDocument& document, const PROJECT& project, const HVAC& hvac, const ZONE& zone);

}  // namespace pdf_dr
