// The HTML data reflection report of a calculated building ("_dr.htm"): the tables of the CSV
// report as one web page, every object table opened by an anchor named after the object's store
// position, the title rows of nested tables linked to the tables of their ancestors and the
// values that name another object linked to its table. The page is written through the text
// file writer, which makes the CR LF line ends and stops the run when the file does not open or
// a write or close fails.
#include <string>
#include <string_view>

#include "core/textfile.h"
#include "project/project.h"
#include "reports/dataref_tables.h"

// Makes the HTML page in two ways that share the same table writers: this method has WriteReport
// put a whole report into an open file, while each of the methods below returns one piece of the
// page as a string. A piece with rows is built in a fresh text through PageText, and its row
// function reads the building that BuildingOf gives for the project and the tables. The piece
// methods are const and keep nothing between calls, so the caller alone sets their order: an
// object's opening or title first, then the piece with its rows, which also closes the table.
void PROJECT::dataref_htm(const std::string& inputPath, PROJECTDefaults&, PROJECTTables& tables) {
  TextFileWriter file(dataref::ReportFileName(inputPath, "_dr.htm"));
  dataref::WriteReport(*this, dataref::Form::Html, tables, file.Text());
  // Comes after WriteReport has put its last text in the writer; anything added to file.Text()
  // later would miss this close and its check.
  file.Close();
}

namespace {

// The text of one piece of the page: what `fill` writes into a table at the level.
template <class Fill>
std::string PageText(int level, Fill fill) {
  TextBuilder text;
  dataref::Table t(dataref::Form::Html, text, level);
  // The fill runs to its end inside this call, which is why the callers' lambdas can capture their
  // parameters by reference.
  fill(t);
  // The text is taken while the table still exists, so nothing the table might write on its
  // destruction could reach the result: a fill whose table needs closing lines has to call Close
  // itself.
  return text.Take();
}

using PageRows = void (*)(const dataref::Building&, int, dataref::Table&);

// A table that the driver has opened and titled: its rows and the lines that close it.
std::string NestedPageTable(const PROJECT& p, const PROJECTTables& tables, int level, int position, PageRows rows) {
  // No title is written here; a caller that leaves out the opening and title gets rows and a close
  // that belong to no table.
  return PageText(level, [&](dataref::Table& t) {
    rows(dataref::BuildingOf(p, tables), position, t);
    t.Close();
  });
}

// A table of a top-level object after its opening: its own title row, its rows, its close.
std::string OwnPageTable(const PROJECT& p, const PROJECTTables& tables, int level, int position, int i, int n,
                         std::string_view kind, PageRows rows) {
  return PageText(level, [&](dataref::Table& t) {
    // The number i and the count n go to the title as given, with no check here that i lies within
    // n.
    t.Title(i, n, kind);
    rows(dataref::BuildingOf(p, tables), position, t);
    t.Close();
  });
}

}  // namespace

// No table is involved, so there is no level to give and the text does not pass through PageText.
std::string PROJECT::Report_HTMdr_init(PROJECTDefaults&, PROJECTTables&) const {
  return std::string(dataref::PageHead());
}

std::string PROJECT::Report_HTMdr_end(PROJECTDefaults&, PROJECTTables&) const { return std::string(dataref::PageEnd()); }

// Writes the opening alone. OwnPageTable does not call it, so for a top-level object this piece
// has to be joined in front of the object's own, with the same position given to both.
std::string PROJECT::Report_HTMdr_start_table(int position) const {
  TextBuilder text;
  dataref::AppendTableStart(text, position);
  return text.Take();
}

// Neither Title nor Close is called around GeneralTables, unlike the object tables: what it writes
// is the whole piece.
std::string PROJECT::Report_HTMdr_general(int level, int general, PROJECTDefaults&, PROJECTTables& tables) const {
  return PageText(level, [&](dataref::Table& t) { dataref::GeneralTables(dataref::BuildingOf(*this, tables), general, t); });
}

// The tallies come from the caller and are only passed on; nothing is counted here, so they have
// to be complete before the call.
std::string PROJECT::Report_HTMdr_summary(int level, int general, const dataref::ObjectTallies& tallies,
                                          PROJECTDefaults&, PROJECTTables& tables) const {
  return PageText(level, [&](dataref::Table& t) {
    dataref::SummaryTable(dataref::BuildingOf(*this, tables), general, tallies, t);
  });
}

std::string PROJECT::Report_HTMdr_rating(int level, int compliance, PROJECTDefaults&, PROJECTTables& tables) const {
  return PageText(level, [&](dataref::Table& t) {
    dataref::ComparisonRatingTable(dataref::BuildingOf(*this, tables), compliance, t);
  });
}

// Takes the same parameters as Report_HTMdr_rating, so a call to the wrong one of the two compiles
// and shows only in the page.
std::string PROJECT::Report_HTMdr_rating_act(int level, int compliance, PROJECTDefaults&, PROJECTTables& tables) const {
  return PageText(level, [&](dataref::Table& t) {
    dataref::ActualRatingTable(dataref::BuildingOf(*this, tables), compliance, t);
  });
}

// Leaves the table open: the rows and the close come from the nested object's own method, which
// has to follow. It needs neither the building nor the tables, as the ancestors and the title hold
// all it writes from.
std::string PROJECT::Report_HTMdr_table_newtitle(int level, const dataref::Ancestors& ancestors,
                                                 std::string title) const {
  return PageText(level, [&](dataref::Table& t) { t.NestedTitleText(ancestors, title); });
}

// The kind and the row function have to be changed together: every row function has the type
// PageRows, so a title of one kind over the rows of another would compile.
std::string PROJECT::Report_HTMdr_envelope_construction(int level, int position, int i, int n, PROJECTDefaults&,
                                                        PROJECTTables& tables) const {
  return OwnPageTable(*this, tables, level, position, i, n, dataref::kConstructionKind, dataref::ConstructionRows);
}

std::string PROJECT::Report_HTMdr_glazing(int level, int position, int i, int n, PROJECTDefaults&,
                                          PROJECTTables& tables) const {
  return OwnPageTable(*this, tables, level, position, i, n, dataref::kGlazingKind, dataref::GlazingRows);
}

std::string PROJECT::Report_HTMdr_shower(int level, int position, int i, int n, PROJECTDefaults&,
                                         PROJECTTables& tables) const {
  return OwnPageTable(*this, tables, level, position, i, n, dataref::kShowerKind, dataref::ShowerRows);
}

std::string PROJECT::Report_HTMdr_pvs(int level, int position, int i, int n, PROJECTDefaults&,
                                      PROJECTTables& tables) const {
  return OwnPageTable(*this, tables, level, position, i, n, dataref::kPvKind, dataref::PvRows);
}

std::string PROJECT::Report_HTMdr_wind_generator(int level, int position, int i, int n, PROJECTDefaults&,
                                                 PROJECTTables& tables) const {
  return OwnPageTable(*this, tables, level, position, i, n, dataref::kWindKind, dataref::WindRows);
}

std::string PROJECT::Report_HTMdr_chp_generator(int level, int position, int i, int n, PROJECTDefaults&,
                                                PROJECTTables& tables) const {
  return OwnPageTable(*this, tables, level, position, i, n, dataref::kChpKind, dataref::ChpRows);
}

std::string PROJECT::Report_HTMdr_solar_collector(int level, int position, int i, int n, PROJECTDefaults&,
                                                  PROJECTTables& tables) const {
  return OwnPageTable(*this, tables, level, position, i, n, dataref::kCollectorKind, dataref::CollectorRows);
}

// Has no i and n, unlike the top-level objects, because the numbered title is not written here.
std::string PROJECT::Report_HTMdr_dhw_generator(int level, int position, PROJECTDefaults&, PROJECTTables& tables) const {
  return NestedPageTable(*this, tables, level, position, dataref::HotWaterRows);
}

// The row function alone makes this the comparison table; project, tables and position are passed
// just as for Report_HTMdr_dhw_generator.
std::string PROJECT::Report_HTMdr_dhw_generator_not(int level, int position, PROJECTDefaults&,
                                                    PROJECTTables& tables) const {
  return NestedPageTable(*this, tables, level, position, dataref::ComparisonHotWaterRows);
}

std::string PROJECT::Report_HTMdr_ses(int level, int position, PROJECTDefaults&, PROJECTTables& tables) const {
  return NestedPageTable(*this, tables, level, position, dataref::SolarWaterRows);
}

std::string PROJECT::Report_HTMdr_hvac(int level, int position, PROJECTDefaults&, PROJECTTables& tables) const {
  return NestedPageTable(*this, tables, level, position, dataref::HvacRows);
}

std::string PROJECT::Report_HTMdr_hvac_not(int level, int position, PROJECTDefaults&, PROJECTTables& tables) const {
  return NestedPageTable(*this, tables, level, position, dataref::ComparisonHvacRows);
}

std::string PROJECT::Report_HTMdr_zone(int level, int position, PROJECTDefaults&, PROJECTTables& tables) const {
  return NestedPageTable(*this, tables, level, position, dataref::ZoneRows);
}

std::string PROJECT::Report_HTMdr_envelope(int level, int position, PROJECTDefaults&, PROJECTTables& tables) const {
  return NestedPageTable(*this, tables, level, position, dataref::EnvelopeRows);
}

std::string PROJECT::Report_HTMdr_thermal_bridge(int level, int position, PROJECTDefaults&,
                                                 PROJECTTables& tables) const {
  return NestedPageTable(*this, tables, level, position, dataref::ThermalBridgeRows);
}

std::string PROJECT::Report_HTMdr_door(int level, int position, PROJECTDefaults&, PROJECTTables& tables) const {
  return NestedPageTable(*this, tables, level, position, dataref::DoorRows);
}

// The wall is one argument more than PageRows allows, so this method cannot go through
// NestedPageTable and repeats its steps, rows and then Close. A change to how nested tables end
// has to be made here too.
std::string PROJECT::Report_HTMdr_window(int level, int position, int wall, PROJECTDefaults&,
                                         PROJECTTables& tables) const {
  return PageText(level, [&](dataref::Table& t) {
    dataref::WindowRows(dataref::BuildingOf(*this, tables), position, wall, t);
    t.Close();
  });
}
