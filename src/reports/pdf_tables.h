// The ruled tables of the PDF data reflection report, one writer per table, on the three shapes
// that they share. A writer is given the top-left corner of its grid in page points, a scale
// for horizontal offsets and the font size and a row scale for vertical offsets (the report
// passes 1 for both), the font size (9), and the cell texts in a DATA record in the order in
// which it shows them; it draws its grid (lines of width 0.6, every line a segment of its own),
// its fixed labels and the texts, each 2 points right of its column's left edge, rows 16 points
// apart with the first baseline 11 below the top border. A text is never cut or wrapped: one
// wider than its cell runs on past the cell's border. A record holding fewer texts than a
// writer shows leaves the cells without a text blank.
//
// The shapes:
//  - key/value (one object): labels down the left, one value per row; a label may span several
//    rows, a merged cell without inner lines that shows one value per line;
//  - per-object columns: called once per object with its column index and the grid's column
//    count; index 0 draws the whole grid, the labels and column 0, a later index its column only;
//  - per-row: called once per object with its row index (from 1) and the grid's row count (the
//    objects shown plus the header row); index 1 draws the grid, the column titles and row 1.
// Two key/value tables have a header row of column titles in the bold font: the summary of
// objects and the zone's thermal bridges.
#pragma once

#include <string_view>

#include "reports/pdf_canvas.h"
#include "reports/pdf_data.h"

// The grey band with its heading above a table of width `width` whose grid starts at (x, y):
// from y to y + 18, with a black line along its top and the heading in bold 12 at (x + 2, y + 5).
void PdfTableHeading(PdfCanvas& page, double x, double y, double width, std::string_view heading);
// The same band without its text, and its text alone.
void PdfTableBand(PdfCanvas& page, double x, double y, double width);
void PdfTableHeadingText(PdfCanvas& page, double x, double y, std::string_view heading);
// The box that closes a page: the "Notes" band over a frame from y 128 down to y 25.
void PdfNotesBox(PdfCanvas& page, double x, double width);
// "There are " n and the tail, in bold 11 at (x, y).
void PdfOverflowLine(PdfCanvas& page, double x, double y, int n, std::string_view tail);

// ---- Key/value tables ----
void HPDF_table_General(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                        const DATA& data);
void HPDF_table_Services(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                         const DATA& data);
void HPDF_table_Assessor(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                         const DATA& data);
void HPDF_table_Analysis(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                         const DATA& data);
void HPDF_table_Software(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                         const DATA& data);
void HPDF_table_CHP(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                    const DATA& data);
void HPDF_table_Zone_Vent(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                          const DATA& data);
void HPDF_table_Zone_Light(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                           const DATA& data);
void HPDF_table_Zone_DispLight(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                               const DATA& data);
void HPDF_table_Zone_HWS(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                         const DATA& data);
void HPDF_table_Zone_Shell(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                           const DATA& data);

// ---- With a header row: the counts and area texts of the summary (14 each, DATA::counts and
// DATA::texts), and the 14 psi values of a zone (seven metal clad, then seven not) ----
void HPDF_table_Summary(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                        const DATA& data);
void HPDF_table_Zone_ThermalBridges(PdfCanvas& page, double x, double y, double scale, double rowScale,
                                    double fontSize, const DATA& data);

// ---- Per-row tables ----
void HPDF_table_Constructions(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                              const DATA& data, int index, int count);
void HPDF_table_Glazings(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                         const DATA& data, int index, int count);

// ---- Per-object column tables ----
void HPDF_table_HWS(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                    const DATA& data, int index, int count);
void HPDF_table_SES(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                    const DATA& data, int index, int count);
void HPDF_table_SC(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                   const DATA& data, int index, int count);
void HPDF_table_HVAC(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                     const DATA& data, int index, int count);
void HPDF_table_SHWR(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                     const DATA& data, int index, int count);
void HPDF_table_Envelopes(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                          const DATA& data, int index, int count);
void HPDF_table_Windows(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                        const DATA& data, int index, int count);
void HPDF_table_Doors(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                      const DATA& data, int index, int count);
void HPDF_table_PVS(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                    const DATA& data, int index, int count);
void HPDF_table_WindGens(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                         const DATA& data, int index, int count);
