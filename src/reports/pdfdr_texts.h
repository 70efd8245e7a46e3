// The cell texts of the PDF data reflection report's tables, gathered from the building's
// object store into a DATA record in the order in which each table shows them. A value is
// shown as the store holds its text; a row that does not apply shows "-", and its keyword is
// not read. Every function fills `texts` of a fresh record (the summary also its counts).
#pragma once

#include <string>

#include "reports/pdf_data.h"

class BOC;
class PROJECT;
class PROJECTTables;
struct DHW_GENERATOR;
struct WALL;
struct ZONE;

namespace pdf_dr {

// ---- First page ----
// "P-NAME" without quotes, cut to 48 characters.
std::string ProjectName(const BOC& store, int general);
// The building-type text of the general object's "B-TYPE" code (the law courts for Jersey).
std::string BuildingTypeText(const BOC& store, int general, int compliance);
// "BUILDING-AREA", or "BUILDING-AREA-CALC" when the area is not given.
std::string BuildingAreaText(const BOC& store, int general);
void GeneralTexts(const BOC& store, int general, int compliance, DATA& record);
void ServicesTexts(const BOC& store, int general, int compliance, DATA& record);
void AssessorTexts(const BOC& store, int general, DATA& record);
void AnalysisTexts(const BOC& store, int compliance, DATA& record);
void SoftwareTexts(const BOC& store, int general, DATA& record);

// Sets "USED-IN-GEOMETRY" to "YES" on every construction and glazing that a wall, door or
// window of the store names (also those the model left out); never unmarks.
void MarkUsedInGeometry(BOC& store);
// Whether a construction or glazing carries the mark.
bool UsedInGeometry(const BOC& store, int position);
// The 14 counts and area texts of the summary of objects.
void SummaryRecord(const PROJECT& project, DATA& record);
void ConstructionTexts(const BOC& store, int construction, DATA& record);
void GlazingTexts(const BOC& store, int glazing, DATA& record);

// ---- Object pages ----
void HotWaterTexts(const BOC& store, const DHW_GENERATOR& generator, DATA& record);
void ShowerTexts(const BOC& store, int shower, DATA& record);
void SolarThermalTexts(const BOC& store, int system, int generator, DATA& record);
void PhotovoltaicTexts(const BOC& store, int system, DATA& record);
void WindTexts(const BOC& store, int generator, DATA& record);
void ChpTexts(const BOC& store, int generator, DATA& record);
void SolarCollectorTexts(const BOC& store, int collector, DATA& record);
void HvacTexts(const BOC& store, const PROJECTTables& tables, int system, DATA& record);

// ---- Zone pages ----
void ZoneVentilationTexts(const BOC& store, int zone, int system, DATA& record);
void ZoneLightingTexts(const BOC& store, int zone, DATA& record);
void ZoneDisplayLightingTexts(const BOC& store, int zone, DATA& record);
void ZoneHotWaterTexts(const BOC& store, int zone, DATA& record);
void ZoneShellTexts(const BOC& store, int zone, int compliance, DATA& record);
void ZoneThermalBridgeTexts(const BOC& store, int zone, DATA& record);
void EnvelopeTexts(const BOC& store, int wall, DATA& record);
void WindowTexts(const BOC& store, int window, int wall, DATA& record);
void DoorTexts(const BOC& store, int door, int wall, DATA& record);
// The thermal bridge objects of the zone's elements and of their windows and doors.
int UserThermalBridges(const ZONE& zone);

}  // namespace pdf_dr
