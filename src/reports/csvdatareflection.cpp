// The CSV data reflection report of a calculated building ("_dr.csv"): the building's input
// objects echoed table by table, in the order and nesting of the walk, between the general tables
// with the object summary and the rating table. The file is written through the text file
// writer, which makes the CR LF line ends and stops the run when the file does not open or a
// write or close fails, so no run goes on past a report that came out short.
#include <string>
#include <string_view>

#include "core/runstop.h"
#include "core/textfile.h"
#include "project/project.h"
#include "reports/dataref_tables.h"

namespace dataref {

// Drops the last four characters, whatever they are, and appends the suffix: "office.inp" with
// "_dr.csv" gives "office_dr.csv". A path of exactly four characters leaves the suffix alone. The
// length test has to come first, because the unsigned subtraction would wrap round for a shorter
// path and substr would then keep the whole of it.
std::string ReportFileName(const std::string& inputPath, std::string_view suffix) {
  constexpr size_t kExtension = 4;
  if (inputPath.size() < kExtension) {
    StopRun("\nERROR: Input file name \"" + inputPath +
            "\" is too short: it must end in a four-character extension such as \".inp\"\n");
  }
  return inputPath.substr(0, inputPath.size() - kExtension) + std::string(suffix);
}

// Gives the kind text of a thermal bridge table from the kind of its parent: "Wall" becomes " Wall
// - Thermal Bridge". The leading space is part of the text.
std::string CsvBridgeKind(std::string_view parent) { return " " + std::string(parent) + " - Thermal Bridge"; }

}  // namespace dataref

// Builds the report straight into the writer's text buffer and closes the file as a step of its
// own, after the last table is in. The general tables, object tables and rating table all come
// from WriteReport; the Report_CSVdr methods below are not called here by name.
void PROJECT::dataref_csv(const std::string& inputPath, PROJECTDefaults&, PROJECTTables& tables) {
  TextFileWriter file(dataref::ReportFileName(inputPath, "_dr.csv"));
  dataref::WriteReport(*this, dataref::Form::Csv, tables, file.Text());
  file.Close();
}

namespace {

// The text of one table of the report: what `fill` writes into a table at the level.
template <class Fill>
std::string CsvTableText(int level, Fill fill) {
  // The builder is declared before the table that writes into it, so it outlives the table. The
  // text is taken out only after fill has returned, when the rows are complete.
  TextBuilder text;
  dataref::Table t(dataref::Form::Csv, text, level);
  fill(t);
  return text.Take();
}

// The text of an object table: its title row i/n with the kind, then its rows.
std::string CsvObjectTable(const PROJECT& p, const PROJECTTables& tables, int level, int position, int i, int n,
                           std::string_view kind, void (*rows)(const dataref::Building&, int, dataref::Table&)) {
  // Capturing by reference is sound here because CsvTableText runs the lambda before it returns
  // and does not keep it. The title row goes in ahead of the rows. The row writer is a plain
  // function pointer, so a kind whose rows need more than the building, a position and the table
  // cannot use this helper.
  return CsvTableText(level, [&](dataref::Table& t) {
    t.Title(i, n, kind);
    rows(dataref::BuildingOf(p, tables), position, t);
  });
}

}  // namespace

// Returns the text of the tables that open the report instead of writing a file. The position
// given is that of the general object, and level goes to the table unchanged. The defaults
// parameter is unnamed because nothing here reads it, as in the methods that follow.
std::string PROJECT::Report_CSVdr_general(int level, int general, PROJECTDefaults&, PROJECTTables& tables) const {
  return CsvTableText(level, [&](dataref::Table& t) { dataref::GeneralTables(dataref::BuildingOf(*this, tables), general, t); });
}

// The counts and areas come from the caller through the tallies; nothing is counted here, so they
// must be complete before the call.
std::string PROJECT::Report_CSVdr_summary(int level, int general, const dataref::ObjectTallies& tallies,
                                          PROJECTDefaults&, PROJECTTables& tables) const {
  return CsvTableText(level, [&](dataref::Table& t) {
    dataref::SummaryTable(dataref::BuildingOf(*this, tables), general, tallies, t);
  });
}

// Writes the rating table in its comparison form. Report_CSVdr_rating_act gives the form for the
// actual building; neither method checks which building it was called for, so the caller has to
// choose.
std::string PROJECT::Report_CSVdr_rating(int level, int compliance, PROJECTDefaults&, PROJECTTables& tables) const {
  return CsvTableText(level, [&](dataref::Table& t) {
    dataref::ComparisonRatingTable(dataref::BuildingOf(*this, tables), compliance, t);
  });
}

std::string PROJECT::Report_CSVdr_rating_act(int level, int compliance, PROJECTDefaults&, PROJECTTables& tables) const {
  return CsvTableText(level, [&](dataref::Table& t) {
    dataref::ActualRatingTable(dataref::BuildingOf(*this, tables), compliance, t);
  });
}

// The object methods from here on differ in just two things: the kind shown in the title row and
// the function that writes the rows. To add a kind of object, supply those two and pass the
// position, i and n through.
std::string PROJECT::Report_CSVdr_envelope_construction(int level, int position, int i, int n, PROJECTDefaults&,
                                                        PROJECTTables& tables) const {
  return CsvObjectTable(*this, tables, level, position, i, n, dataref::kConstructionKind, dataref::ConstructionRows);
}

std::string PROJECT::Report_CSVdr_glazing(int level, int position, int i, int n, PROJECTDefaults&,
                                          PROJECTTables& tables) const {
  return CsvObjectTable(*this, tables, level, position, i, n, dataref::kGlazingKind, dataref::GlazingRows);
}

std::string PROJECT::Report_CSVdr_shower(int level, int position, int i, int n, PROJECTDefaults&,
                                         PROJECTTables& tables) const {
  return CsvObjectTable(*this, tables, level, position, i, n, dataref::kShowerKind, dataref::ShowerRows);
}

std::string PROJECT::Report_CSVdr_dhw_generator(int level, int position, int i, int n, PROJECTDefaults&,
                                                PROJECTTables& tables) const {
  return CsvObjectTable(*this, tables, level, position, i, n, dataref::kHotWaterKind, dataref::HotWaterRows);
}

// Uses the same title kind as Report_CSVdr_dhw_generator, so the two tables are told apart by
// their rows and not by their heading.
std::string PROJECT::Report_CSVdr_dhw_generator_not(int level, int position, int i, int n, PROJECTDefaults&,
                                                    PROJECTTables& tables) const {
  return CsvObjectTable(*this, tables, level, position, i, n, dataref::kHotWaterKind, dataref::ComparisonHotWaterRows);
}

std::string PROJECT::Report_CSVdr_ses(int level, int position, int i, int n, PROJECTDefaults&,
                                      PROJECTTables& tables) const {
  return CsvObjectTable(*this, tables, level, position, i, n, dataref::kSolarWaterKind, dataref::SolarWaterRows);
}

std::string PROJECT::Report_CSVdr_pvs(int level, int position, int i, int n, PROJECTDefaults&,
                                      PROJECTTables& tables) const {
  return CsvObjectTable(*this, tables, level, position, i, n, dataref::kPvKind, dataref::PvRows);
}

std::string PROJECT::Report_CSVdr_wind_generator(int level, int position, int i, int n, PROJECTDefaults&,
                                                 PROJECTTables& tables) const {
  return CsvObjectTable(*this, tables, level, position, i, n, dataref::kWindKind, dataref::WindRows);
}

// The position is that of the collector's own object; i and n serve the title row alone and do not
// reach the row writer.
std::string PROJECT::Report_CSVdr_solar_collector(int level, int position, int i, int n, PROJECTDefaults&,
                                                  PROJECTTables& tables) const {
  return CsvObjectTable(*this, tables, level, position, i, n, dataref::kCollectorKind, dataref::CollectorRows);
}

std::string PROJECT::Report_CSVdr_chp_generator(int level, int position, int i, int n, PROJECTDefaults&,
                                                PROJECTTables& tables) const {
  return CsvObjectTable(*this, tables, level, position, i, n, dataref::kChpKind, dataref::ChpRows);
}

std::string PROJECT::Report_CSVdr_hvac(int level, int position, int i, int n, PROJECTDefaults&,
                                       PROJECTTables& tables) const {
  return CsvObjectTable(*this, tables, level, position, i, n, dataref::kHvacKind, dataref::HvacRows);
}

// Shares its title kind with Report_CSVdr_hvac and swaps in the comparison rows, the same pairing
// as for hot water.
std::string PROJECT::Report_CSVdr_hvac_not(int level, int position, int i, int n, PROJECTDefaults&,
                                           PROJECTTables& tables) const {
  return CsvObjectTable(*this, tables, level, position, i, n, dataref::kHvacKind, dataref::ComparisonHvacRows);
}

std::string PROJECT::Report_CSVdr_zone(int level, int position, int i, int n, PROJECTDefaults&,
                                       PROJECTTables& tables) const {
  return CsvObjectTable(*this, tables, level, position, i, n, dataref::kZoneKind, dataref::ZoneRows);
}

std::string PROJECT::Report_CSVdr_envelope(int level, int position, int i, int n, PROJECTDefaults&,
                                           PROJECTTables& tables) const {
  return CsvObjectTable(*this, tables, level, position, i, n, dataref::kEnvelopeKind, dataref::EnvelopeRows);
}

// The kind passed in is that of the parent object, which CsvBridgeKind turns into the title text.
// That temporary string lives until the whole return expression has been evaluated, so the view
// CsvObjectTable receives stays valid while the table is written.
std::string PROJECT::Report_CSVdr_thermal_bridge(int level, int position, int i, int n, std::string kind,
                                                 PROJECTDefaults&, PROJECTTables& tables) const {
  return CsvObjectTable(*this, tables, level, position, i, n, dataref::CsvBridgeKind(kind), dataref::ThermalBridgeRows);
}

std::string PROJECT::Report_CSVdr_door(int level, int position, int i, int n, PROJECTDefaults&,
                                       PROJECTTables& tables) const {
  return CsvObjectTable(*this, tables, level, position, i, n, dataref::kDoorKind, dataref::DoorRows);
}

// Window rows also need the wall, which does not fit the row-writer signature of CsvObjectTable.
// This method therefore goes to CsvTableText directly and repeats the order used there, title
// first and then rows; a change to that order has to be made in both places.
std::string PROJECT::Report_CSVdr_window(int level, int position, int wall, int i, int n, PROJECTDefaults&,
                                         PROJECTTables& tables) const {
  return CsvTableText(level, [&](dataref::Table& t) {
    t.Title(i, n, dataref::kWindowKind);
    dataref::WindowRows(dataref::BuildingOf(*this, tables), position, wall, t);
  });
}
