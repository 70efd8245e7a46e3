/*
 * Draws the tables of the reports on a PdfCanvas: heading bands, grid lines, fixed labels and the
 * values of a DATA record. Each HPDF_table_ function builds a Grid from its position and scales,
 * and most then hand their widths and labels to one of three shapes: KeyValue, Columns or Rows.
 * Values are matched to cells purely by their position in data.texts, so the order of the labels
 * here and the order in which the record is filled must change together. Tables with one column or
 * row per object are drawn over several calls, the first of which also draws the grid and the
 * labels. Coordinates are PDF ones, with y growing upwards, so rows are found by subtracting from
 * the table's top.
 */
#include "reports/pdf_tables.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "core/auxiliar.h"

namespace pdf_table_shapes {

// Table measures before scaling: Grid multiplies the vertical ones by rowScale and the inset by
// scale. A baseline 11 below the top of a row of 16 leaves 5 for descenders.
constexpr double kRowPitch = 16;
constexpr double kFirstBaseline = 11;
constexpr double kInset = 2;
// Line widths are not scaled, so a table drawn smaller keeps lines of the same weight.
constexpr double kLineWidth = 0.6;
constexpr PdfColour kBandGrey{0.8, 0.8, 0.8};

// Where a writer draws, with its scales applied.
struct Grid {
  // The canvas is borrowed and must outlive the grid. The writers below fill this struct by
  // position, and five doubles follow each other, so reordering the fields would still compile and
  // draw wrongly.
  PdfCanvas& page;
  double x;
  // The top border of the table; row 0 hangs below it.
  double y;
  double scale;
  // Separate from `scale`, so that rows can be packed closer without narrowing the columns or
  // shrinking the letters.
  double rowScale;
  double fontSize;

  double Pitch() const { return kRowPitch * rowScale; }
  // With y = 700 and rowScale 1, row 0 has its baseline at 689 and row 2 at 700 - (11 + 32) = 657,
  // between its borders at 668 and 652.
  double Baseline(int row) const { return y - (kFirstBaseline + kRowPitch * row) * rowScale; }
  // A grid line: every line is a stroked segment of its own.
  void Line(double x1, double y1, double x2, double y2) const { HPDF_draw_line(page, x1, y1, x2, y2); }
  // `left` is a column's edge on the page, already scaled, unlike the offsets that Verticals
  // takes; the inset from the line is added here, so callers pass the bare edge. The font size
  // follows `scale` alone, so a small rowScale can bring lines of text too close together.
  void Text(double left, int row, std::string_view text, PdfFace face = PdfFace::kRegular) const {
    page.Text(face, fontSize * scale, left + kInset * scale, Baseline(row), text);
  }
  // Every writer starts from black lines of width 0.6 and black text.
  void Pen() const {
    // These settings stay in force on the page after the table, so each shape sets them before its
    // first line instead of relying on what was drawn before.
    page.SetFill(kPdfBlack);
    page.SetStroke(kPdfBlack);
    page.SetLineWidth(kLineWidth);
  }
  // The horizontal line of a grid `width` wide above row k (below the last row for k = rows).
  void Rule(double width, int k) const { Line(x, y - k * Pitch(), x + width * scale, y - k * Pitch()); }
  // The vertical lines of a grid `rows` rows high at the given offsets.
  void Verticals(int rows, std::initializer_list<double> columns) const {
    // The offsets are unscaled and measured from the table's left edge. The outer borders are not
    // implied: a caller lists 0 and the full width along with the inner columns.
    for (double c : columns) Line(x + c * scale, y, x + c * scale, y - rows * Pitch());
  }
  // Every horizontal line, top border first, then the vertical lines.
  void Lines(double width, int rows, std::initializer_list<double> columns) const {
    // Runs to `rows` inclusive, because a grid of 15 rows has 16 horizontal lines.
    for (int k = 0; k <= rows; ++k) Rule(width, k);
    Verticals(rows, columns);
  }
};

const std::string& TextAt(const DATA& data, size_t i) {
  // A shared empty string gives the function something to refer to when the record has fewer texts
  // than the table has cells: those cells stay blank and nothing is read past the end. Otherwise
  // the reference points into `data` and lasts no longer than it does.
  static const std::string kNone;
  return i < data.texts.size() ? data.texts[i] : kNone;
}

// A row label, spanning `rows` rows (a merged cell) when above 1.
struct Label {
  const char* text;
  // The default lets a plain row be written as {"Name"} in the tables below.
  int rows = 1;
};

// Shape A: labels in a column `labelWidth` wide, one value per row to their right.
void KeyValue(const Grid& g, double width, double labelWidth, std::initializer_list<Label> labels, const DATA& data) {
  g.Pen();
  // The lines above each label, none inside a merged cell, and the bottom border.
  int rows = 0;
  // The line is drawn before the count moves on, so it lies on top of the label's first row. For
  // spans of 6, 1, 1, 1 and 1 the lines fall at rows 0, 6, 7, 8 and 9, and the border after the
  // loop at 10. The total is known only then, which is why the verticals come last.
  for (const Label& l : labels) {
    g.Rule(width, rows);
    rows += l.rows;
  }
  g.Rule(width, rows);
  g.Verticals(rows, {0, labelWidth, width});
  // A second pass over the same spans puts each label on the first row of its cell, so both passes
  // must advance by the same amounts.
  int at = 0;
  for (const Label& l : labels) {
    g.Text(g.x, at, l.text);
    at += l.rows;
  }
  // Values run by row and not by label: a label spanning 6 rows takes six consecutive texts, and
  // the next label's value is the seventh. Changing a span therefore shifts the index of the
  // values below it.
  for (int k = 0; k < rows; ++k) g.Text(g.x + labelWidth * g.scale, k, TextAt(data, static_cast<size_t>(k)));
}

// Shape B: one column per object.
void Columns(const Grid& g, double labelWidth, double columnWidth, std::initializer_list<const char*> labels,
             const DATA& data, int index, int count) {
  // Called once for each object, with `index` counted from 0. All calls of one table need the same
  // position, scales, widths and `count`, since the later ones write into the grid that the first
  // one drew.
  g.Pen();
  const int rows = static_cast<int>(labels.size());
  // The first object's call draws the frame for all `count` columns along with the labels. Leaving
  // that call out, for example when a table is continued on another page without restarting the
  // index, gives values with no grid or labels.
  if (index == 0) {
    const double width = labelWidth + columnWidth * count;
    for (int k = 0; k <= rows; ++k) g.Line(g.x, g.y - k * g.Pitch(), g.x + width * g.scale, g.y - k * g.Pitch());
    g.Line(g.x, g.y, g.x, g.y - rows * g.Pitch());
    // The line for k = 0 separates the labels from the first object and the one for k = count is
    // the right border; the left border is drawn above. With a label column of 112, object columns
    // of 206 and two objects they stand at 112, 318 and 524.
    for (int k = 0; k <= count; ++k) {
      const double at = g.x + (labelWidth + columnWidth * k) * g.scale;
      g.Line(at, g.y, at, g.y - rows * g.Pitch());
    }
    int row = 0;
    for (const char* label : labels) g.Text(g.x, row++, label);
  }
  // The same formula as the verticals above, so the text starts at the left edge of its own
  // column: for index 1 with widths 112 and 206 that is 318.
  const double left = g.x + (labelWidth + columnWidth * index) * g.scale;
  // The number of labels sets how many texts are used; further ones in the record are ignored.
  for (int k = 0; k < rows; ++k) g.Text(left, k, TextAt(data, static_cast<size_t>(k)));
}

// Shape C: one row per object below a row of column titles; `edges` are the columns' left
// edges after the first.
void Rows(const Grid& g, double width, std::initializer_list<double> edges, std::initializer_list<const char*> titles,
          const DATA& data, int index, int count) {
  // Here `index` counts from 1, because row 0 holds the titles; Columns counts from 0. Passing the
  // wrong base loses the grid or writes over the titles.
  g.Pen();
  // The first column's edge, 0, is added here, so `edges` has one entry fewer than there are
  // columns. The size of this vector is also the number of values written per row.
  std::vector<double> lefts = {0};
  lefts.insert(lefts.end(), edges.begin(), edges.end());
  if (index == 1) {
    for (int k = 0; k <= count; ++k) g.Line(g.x, g.y - k * g.Pitch(), g.x + width * g.scale, g.y - k * g.Pitch());
    for (double left : lefts) g.Line(g.x + left * g.scale, g.y, g.x + left * g.scale, g.y - count * g.Pitch());
    // The right border starts no column, so it is not among the left edges and is drawn on its
    // own.
    g.Line(g.x + width * g.scale, g.y, g.x + width * g.scale, g.y - count * g.Pitch());
    size_t c = 0;
    // Indexed without a check, so there must be no more titles than columns.
    for (const char* title : titles) g.Text(g.x + lefts[c++] * g.scale, 0, title);
  }
  // The record holds one object: its text c goes to column c of this object's row.
  for (size_t c = 0; c < lefts.size(); ++c) g.Text(g.x + lefts[c] * g.scale, index, TextAt(data, c));
}

}  // namespace pdf_table_shapes

using pdf_table_shapes::Grid;
using pdf_table_shapes::Label;

// `y` is the bottom of the band, which is also the top of the table to be drawn below it. The
// rectangle starts at the upper edge and has a negative height, so it covers y to y + 18. Only the
// upper edge gets a line here; the lower one comes from the top border of what follows at the same
// y.
void PdfTableBand(PdfCanvas& page, double x, double y, double width) {
  // Set before the rectangle, since PDF allows no colour change between building a path and
  // painting it.
  page.SetFill(pdf_table_shapes::kBandGrey);
  page.Rectangle(x, y + 18, width, -18);
  page.Fill();
  // The fill colour also paints text, so without this the text that follows would come out grey.
  page.SetFill(kPdfBlack);
  page.SetStroke(kPdfBlack);
  page.SetLineWidth(pdf_table_shapes::kLineWidth);
  HPDF_draw_line(page, x, y + 18, x + width, y + 18);
}

// Takes the same `y` as the band: the baseline is 5 above its lower edge. Size and offsets are
// fixed, so a heading keeps its size whatever the scale of its table.
void PdfTableHeadingText(PdfCanvas& page, double x, double y, std::string_view heading) {
  page.SetFill(kPdfBlack);
  page.Text(PdfFace::kBold, 12, x + 2, y + 5, heading);
}

void PdfTableHeading(PdfCanvas& page, double x, double y, double width, std::string_view heading) {
  // The band comes first, because its fill would cover a heading already drawn.
  PdfTableBand(page, x, y, width);
  PdfTableHeadingText(page, x, y, heading);
}

// Has a fixed place at the foot of the page: the heading band covers 128 to 146 and the box
// reaches down to 128 - 103 = 25. Content above it has to end before 146.
void PdfNotesBox(PdfCanvas& page, double x, double width) {
  PdfTableHeading(page, x, 128, width, "Notes");
  page.SetFill(kPdfBlack);
  page.Rectangle(x, 128, width, -103);
  // Uses the black stroke and the width of 0.6 that the heading band left in force; the box's
  // upper edge is also the line under the heading.
  page.Stroke();
}

// `tail` brings its own leading space: 12 with " more zones" gives "There are 12 more zones". The
// point given is the start of the baseline itself, with no inset.
void PdfOverflowLine(PdfCanvas& page, double x, double y, int n, std::string_view tail) {
  page.SetFill(kPdfBlack);
  std::string text = "There are " + std::to_string(n);
  text.append(tail);
  page.Text(PdfFace::kBold, 11, x, y, text);
}

// ---- Key/value tables ----

void HPDF_table_General(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                        const DATA& data) {
  // Ten rows in all: the address takes texts 0 to 5, an unused address line being an empty text,
  // and the four labels after it take texts 6 to 9.
  pdf_table_shapes::KeyValue(Grid{page, x, y, scale, rowScale, fontSize}, 376, 143,
                             {{"Building address", 6},
                              {"Building / Foundation areas [m2]"},
                              {"Weather"},
                              {"Building rotation [degrees]"},
                              {"Maximum no. of storeys"}},
                             data);
}

void HPDF_table_Services(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                         const DATA& data) {
  // No cell is merged, so text k belongs to label k, and the value column is 300 - 209 = 91 wide.
  pdf_table_shapes::KeyValue(Grid{page, x, y, scale, rowScale, fontSize}, 300, 209,
                             {{"Electric power factor"},
                              {"Submetering and M&T for lighting systems"},
                              {"Emission factor for district heating [kgCO2/kWh]"},
                              {"Primary energy factor for district heating [kWh/kWh]"},
                              {"New district heating network"}},
                             data);
}

void HPDF_table_Assessor(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                         const DATA& data) {
  // The address spans three rows, so it takes texts 2 to 4 and the email is text 5, not text 3.
  pdf_table_shapes::KeyValue(Grid{page, x, y, scale, rowScale, fontSize}, 376, 90,
                             {{"Name"}, {"Telephone number"}, {"Address", 3}, {"Email"}}, data);
}

void HPDF_table_Analysis(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                         const DATA& data) {
  // As wide as the general and assessor tables, 376, but with a label column of its own width, so
  // the inner lines do not align when they are stacked.
  pdf_table_shapes::KeyValue(Grid{page, x, y, scale, rowScale, fontSize}, 376, 147,
                             {{"Compliance with"},
                              {"Asset rating"},
                              {"Stage"},
                              {"Shell & core building"},
                              {"Modular & portable building"},
                              {"Planned time of use"},
                              {"Distress purchase"},
                              {"Manufacture date of subassemblies"}},
                             data);
}

void HPDF_table_Software(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                         const DATA& data) {
  // Three rows, so the table ends 48 * rowScale below `y`.
  pdf_table_shapes::KeyValue(Grid{page, x, y, scale, rowScale, fontSize}, 270, 78,
                             {{"TOLV version"}, {"Interface to TOLV"}, {"Interface version"}}, data);
}

void HPDF_table_CHP(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                    const DATA& data) {
  // Texts 5 to 7 belong to the trigeneration rows. The rows are drawn whatever the values are, so
  // one that does not apply shows the record's text or stays blank.
  pdf_table_shapes::KeyValue(Grid{page, x, y, scale, rowScale, fontSize}, 335, 146,
                             {{"Fuel Type"},
                              {"Thermal efficiency"},
                              {"Electrical efficiency"},
                              {"Building space heating supplied [%]"},
                              {"Building hot water supplied [%]"},
                              {"Trigeneration"},
                              {"Chiller efficiency"},
                              {"Building space cooling supplied [%]"}},
                             data);
}

void HPDF_table_Zone_Vent(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                          const DATA& data) {
  // Seventeen rows make the table 272 * rowScale high, the tallest of the key/value tables;
  // whatever is placed below it must allow for that.
  pdf_table_shapes::KeyValue(Grid{page, x, y, scale, rowScale, fontSize}, 391, 203,
                             {{"Name"},
                              {"Destratification fans"},
                              {"Ventilation type"},
                              {"SFP for local mechanical supply & extract [W/(l/s)]"},
                              {"Heat Recovery system"},
                              {"Heat recovery seasonal efficiency"},
                              {"Variable heat recovery efficiency"},
                              {"Local mechanical exhaust"},
                              {"Exhaust air flow rate [l/s.m2]"},
                              {"SFP for mechanical exhaust [W/(l/s)]"},
                              {"Exhaust fans location"},
                              {"SFP for system terminal units [W/(l/s)]"},
                              {"Demand-controlled ventilation"},
                              {"Flow regulation type for ventilation control"},
                              {"Night cooling maximum hours [hours/month]"},
                              {"Night cooling maximum air flow rate [l/s.m2]"},
                              {"SFP for night cooling [W/(l/s)]"}},
                             data);
}

void HPDF_table_Zone_Light(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                           const DATA& data) {
  // Thirteen rows, 208 * rowScale high, and the widest of the key/value tables at 507, of which
  // 323 are left for the values.
  pdf_table_shapes::KeyValue(Grid{page, x, y, scale, rowScale, fontSize}, 507, 184,
                             {{"Design illuminance [Lux]"},
                              {"Total power [W]"},
                              {"Lamp & ballast efficacy [lm/W]"},
                              {"Light output ratio"},
                              {"Lamp type"},
                              {"Air-extracting luminaires"},
                              {"Controls"},
                              {"Type of photoelectric control"},
                              {"Constant illumincance control"},
                              {"Controls parasitic power [W/m2]"},
                              {"Automatic zoning for daylight"},
                              {"Occupancy sensing"},
                              {"Occupancy sensing parasitic power [W/m2]"}},
                             data);
}

void HPDF_table_Zone_DispLight(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                               const DATA& data) {
  // Takes texts 0 to 2 of a record of its own; the efficacy label also appears in the general
  // lighting table, where it is text 2 and not text 1.
  pdf_table_shapes::KeyValue(Grid{page, x, y, scale, rowScale, fontSize}, 231, 128,
                             {{"Efficient lamps"}, {"Lamp & ballast efficacy [lm/W]"}, {"Time switching"}}, data);
}

void HPDF_table_Zone_HWS(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                         const DATA& data) {
  // Two rows: text 0 is the name and text 1 the length, already formatted with no unit, since the
  // label carries it.
  pdf_table_shapes::KeyValue(Grid{page, x, y, scale, rowScale, fontSize}, 322, 131,
                             {{"Name"}, {"Dead leg length in this zone [m]"}}, data);
}

void HPDF_table_Zone_Shell(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                           const DATA& data) {
  // A single row still gets its full frame: lines at rows 0 and 1 and three verticals.
  pdf_table_shapes::KeyValue(Grid{page, x, y, scale, rowScale, fontSize}, 231, 113, {{"Shell area for fit-out"}},
                             data);
}

// ---- With a header row ----

void HPDF_table_Summary(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                        const DATA& data) {
  // Row k + 1 of the table shows kRows[k], data.counts[k] and data.texts[k], so the record must
  // follow this order. Adding a kind of object means changing the array's size, the 15 rows of the
  // grid and the limits of the three loops together.
  static const char* const kRows[14] = {"Envelope/Door constructions",
                                        "Window/Rooflight constructions",
                                        "HW systems",
                                        "Shower types",
                                        "SE systems",
                                        "PV systems",
                                        "Wind generators",
                                        "CHP generators",
                                        "Solar collectors",
                                        "HVAC systems",
                                        "Zones",
                                        "Envelopes",
                                        "Doors",
                                        "Windows/Rooflights"};
  const Grid g{page, x, y, scale, rowScale, fontSize};
  g.Pen();
  // Fourteen rows and the header. The inner offsets 132 and 197 are repeated in the text calls
  // below, where they are scaled by hand because Text takes a position on the page.
  g.Lines(300, 15, {0, 132, 197, 300});
  g.Text(x, 0, "Object type", PdfFace::kBold);
  for (int k = 0; k < 14; ++k) g.Text(x, k + 1, kRows[k]);
  g.Text(x + 132 * scale, 0, "Total number", PdfFace::kBold);
  for (int k = 0; k < 14; ++k) {
    const auto i = static_cast<size_t>(k);
    // A count the record does not hold leaves its cell blank, which differs from a count of 0,
    // shown as "0".
    if (i < data.counts.size()) g.Text(x + 132 * scale, k + 1, std::to_string(data.counts[i]));
  }
  g.Text(x + 197 * scale, 0, "Total related area [m2]", PdfFace::kBold);
  for (int k = 0; k < 14; ++k) g.Text(x + 197 * scale, k + 1, pdf_table_shapes::TextAt(data, static_cast<size_t>(k)));
}

void HPDF_table_Zone_ThermalBridges(PdfCanvas& page, double x, double y, double scale, double rowScale,
                                    double fontSize, const DATA& data) {
  // The seven junctions share one record of 14 texts, first all the metal clad values and then the
  // others. The lintel, number 4, is in row 5 and takes texts 4 and 11.
  static const char* const kJunctions[7] = {"Roof-wall",          "Wall-ground floor", "Wall-wall (corner)",
                                            "Wall-not ground floor", "Lintel (window/door)", "Sill (window)",
                                            "Jamb (window/door)"};
  const Grid g{page, x, y, scale, rowScale, fontSize};
  g.Pen();
  g.Lines(231, 8, {0, 88, 159, 231});
  g.Text(x, 0, "Junction type", PdfFace::kBold);
  for (int k = 0; k < 7; ++k) g.Text(x, k + 1, kJunctions[k]);
  g.Text(x + 88 * scale, 0, "Metal clad", PdfFace::kBold);
  for (int k = 0; k < 7; ++k) g.Text(x + 88 * scale, k + 1, pdf_table_shapes::TextAt(data, static_cast<size_t>(k)));
  g.Text(x + 159 * scale, 0, "Not metal clad", PdfFace::kBold);
  // The second half starts at text 7, the number of junctions; a record with seven texts leaves
  // this column blank.
  for (int k = 0; k < 7; ++k)
    g.Text(x + 159 * scale, k + 1, pdf_table_shapes::TextAt(data, static_cast<size_t>(7 + k)));
}

// ---- Per-row tables ----

void HPDF_table_Constructions(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                              const DATA& data, int index, int count) {
  // The columns are 160, 74, 75, 58 and 47 wide, which add up to 414. Four inner edges make five
  // columns, matching the five titles and the five texts of each construction.
  pdf_table_shapes::Rows(Grid{page, x, y, scale, rowScale, fontSize}, 414, {160, 234, 309, 367},
                         {"Name", "U-value [W/m2K]", "Adjusted U-value", "Km [kJ/m2K]", "Metal clad"}, data, index,
                         count);
}

void HPDF_table_Glazings(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                         const DATA& data, int index, int count) {
  // Has the same total width as the constructions table, but its columns are 170, 74, 85 and 85
  // wide, and a record holds four texts.
  pdf_table_shapes::Rows(Grid{page, x, y, scale, rowScale, fontSize}, 414, {170, 244, 329},
                         {"Name", "U-value [W/m2K]", "Solar transmittance", "Light transmittance "}, data, index,
                         count);
}

// ---- Per-object column tables ----

void HPDF_table_HWS(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                    const DATA& data, int index, int count) {
  // Each system adds 206 to the width: 318 for one and 524 for two, before scaling. Nothing here
  // breaks the table across the page, so the caller's `count` and `scale` have to make it fit.
  pdf_table_shapes::Columns(Grid{page, x, y, scale, rowScale, fontSize}, 112, 206,
                            {"Name", "Generator Type", "Fuel type", "Seasonal efficiency", "Uses CHP", "Storage system",
                             "Storage volume [litres]", "Insulation thickness [mm]", "Secondary circulation",
                             "Circulation losses [W/m]", "Pump power [kW]", "Loop length [m]", "Showers served"},
                            data, index, count);
}

void HPDF_table_SES(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                    const DATA& data, int index, int count) {
  // Nineteen rows, 304 * rowScale high. The multiplier and the name share one cell, so the caller
  // joins them into text 0.
  pdf_table_shapes::Columns(Grid{page, x, y, scale, rowScale, fontSize}, 112, 206,
                            {"(Multiplier) Name", "In HWS", "Area [m2]", "Orientation", "Inclination [deg]",
                             "Collector type", "Sigma zero", "a1 [W/m2K]", "a2 [W/m2K2]", "IAM",
                             "Storage volume [litres]", "Pre-heating type", "Insulation thickness [mm]",
                             "Heat exchanger", "Exch. heat transfer [W/K]", "Pipes heat loss [W/K]",
                             "Distribution pipes insulated", "Circulation system", "Pumps nominal power [W]"},
                            data, index, count);
}

void HPDF_table_SC(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                   const DATA& data, int index, int count) {
  // Texts 6 to 12 hold properties of particular collector kinds; a value that does not apply still
  // needs its place in the record, or the ones after it move up a row.
  pdf_table_shapes::Columns(Grid{page, x, y, scale, rowScale, fontSize}, 112, 206,
                            {"Name", "Collector type", "Shading factor", "Control type", "Type", "Operation",
                             "Absorptivity", "Collector height [m]", "Air temp. coeff. [K/W/m2]", "Air flow coeff.",
                             "Independent fan", "Supply SFP [W/(l/s)]", "Design air flow rate [m3/s]"},
                            data, index, count);
}

void HPDF_table_HVAC(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                     const DATA& data, int index, int count) {
  // The tallest and widest of these tables: 20 rows, 320 * rowScale high, and already 167 + 325 =
  // 492 wide for one system; a second makes it 817, so the scale matters most here.
  pdf_table_shapes::Columns(
      Grid{page, x, y, scale, rowScale, fontSize}, 167, 325,
      {"Name", "Type", "Heat source", "Heating fuel type", "Heat generator seasonal efficiency", "Uses CHP",
       "Variable speed pumping type", "Heat generator radiant efficiency", "Integral fan power [W/kW]",
       "Cooling generator type", "Cooling fuel type", "Cooling generator seasonal EER", "Cooling generator nominal EER",
       "Mixed-mode cooling operation", "Heat recovery system", "Heat recovery seasonal efficiency",
       "Variable heat recovery efficiency", "Specific fan power [W/(l/s)]", "Air leakage via ductwork & AHU [%]",
       "Submetering and M&T for this system"},
      data, index, count);
}

void HPDF_table_SHWR(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                     const DATA& data, int index, int count) {
  // Six rows, 96 * rowScale high, with the column widths of the hot water table.
  pdf_table_shapes::Columns(Grid{page, x, y, scale, rowScale, fontSize}, 112, 206,
                            {"Name", "Type", "Above bath", "WWHRS fitted", "HR seasonal efficiency",
                             "Pump nominal power [W]"},
                            data, index, count);
}

void HPDF_table_Envelopes(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                          const DATA& data, int index, int count) {
  // Narrow columns let more objects stand side by side: four envelopes take 92 + 4 * 105 = 512
  // before scaling.
  pdf_table_shapes::Columns(Grid{page, x, y, scale, rowScale, fontSize}, 92, 105,
                            {"(Multiplier) Name", "Type", "Area [m2]", "Orientation", "Adjacent space",
                             "Construction name"},
                            data, index, count);
}

void HPDF_table_Windows(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                        const DATA& data, int index, int count) {
  // Shares its widths with the envelopes and doors tables, so that with equal scales and `x` their
  // columns line up. The last row holds two ratios in one text, which the caller joins.
  pdf_table_shapes::Columns(Grid{page, x, y, scale, rowScale, fontSize}, 92, 105,
                            {"(Multiplier) Name", "In envelope", "Area [m2]", "Glazing name", "Shading position",
                             "Shading colour", "Shading translucency", "Transmission factor", "Frame / Aspect ratios"},
                            data, index, count);
}

void HPDF_table_Doors(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                      const DATA& data, int index, int count) {
  // Five rows; the type is text 3 here but text 1 in the envelopes table, so the two records are
  // not interchangeable.
  pdf_table_shapes::Columns(Grid{page, x, y, scale, rowScale, fontSize}, 92, 105,
                            {"(Multiplier) Name", "In envelope", "Area [m2]", "Type", "Construction name"}, data,
                            index, count);
}

void HPDF_table_PVS(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                    const DATA& data, int index, int count) {
  // Eight rows, 128 * rowScale high; the area is text 1 here, whereas the solar collector table
  // has it as text 2.
  pdf_table_shapes::Columns(Grid{page, x, y, scale, rowScale, fontSize}, 112, 206,
                            {"(Multiplier) Name", "Area [m2]", "Module type", "Peak power [kWp]", "Orientation",
                             "Inclination [deg]", "Overshading", "Ventilation"},
                            data, index, count);
}

void HPDF_table_WindGens(PdfCanvas& page, double x, double y, double scale, double rowScale, double fontSize,
                         const DATA& data, int index, int count) {
  // Five rows, 80 * rowScale high. As with the other column tables, the call for index 0 has to be
  // among those made for the page.
  pdf_table_shapes::Columns(Grid{page, x, y, scale, rowScale, fontSize}, 112, 206,
                            {"(Multiplier) Name", "Terrain Type", "Rotor swept area [m2]", "Hub height [m]",
                             "Power [kW]"},
                            data, index, count);
}
