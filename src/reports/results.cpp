// The plain-text result files of a calculated building and the frame their sections follow.
// Each writer opens its file (replacing an earlier one), writes the banner and then its
// sections in their fixed order, each under its condition and each straight into the text file
// writer's buffer, and closes the file through that writer, which makes the CR LF line ends and
// stops the run on a failed write or close.
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "core/boc.h"
#include "core/numbertext.h"
#include "core/runlog.h"
#include "core/runstop.h"
#include "core/textfile.h"
#include "core/version.h"
#include "model/codes.h"
#include "project/project.h"
#include "reports/results_frame.h"

namespace results {

void AppendNumber(std::string& out, double x) { AppendNumberText(out, x); }

namespace {

// The text of a whole number below 2^53 (every one has an exact double; beyond that a value is
// no identifier) at `out`, with room for 24 characters; nullptr for any other value.
char* WriteWhole(char* out, double x) {
  constexpr double kLargestWhole = 9007199254740992.0;
  if (!(std::fabs(x) < kLargestWhole)) return nullptr;
  return std::to_chars(out, out + 24, static_cast<long long>(std::trunc(x))).ptr;
}

}  // namespace

void AppendWhole(std::string& out, double x) {
  char buffer[24];
  if (char* end = WriteWhole(buffer, x)) {
    out.append(buffer, static_cast<size_t>(end - buffer));
  } else {
    AppendNumber(out, x);
  }
}

SectionText& SectionText::operator<<(int n) {
  char* at = text_.Room(16);
  text_.Advance(std::to_chars(at, at + 16, n).ptr);
  return *this;
}

SectionText& SectionText::Whole(double x) {
  char* const at = text_.Room(24);
  if (char* end = WriteWhole(at, x)) {
    text_.Advance(end);
    return *this;
  }
  return *this << x;
}

double FuelCells(const std::array<double, 13>& byFuel, double area, SectionText& out) {
  double sum = 0.0;
  Cells cells(out, kFuelColumns.size() * (1 + kNumberTextMax));
  for (size_t column : kFuelColumns) {
    const double value = byFuel[column] / area;
    sum += value;
    cells << ',' << value;
  }
  cells.End();
  return sum;
}

BuildingRole RoleOf(const BOC& store, int generalPosition) {
  BuildingRole role;
  const std::string actNot = store.Vcod(generalPosition, "ACT-NOT");
  role.actual = actNot == "ACT";
  role.comparison = actNot == "NOT";
  if (role.comparison) role.notCase = store.Vint(generalPosition, "NOT-CASE");
  return role;
}

std::span<const double> MonthlyList(const BOC& store, int position, KeyName keyword) {
  const std::span<const double> list = store.Value(position, keyword).Numbers();
  // The store's own message for a list read past its end.
  if (list.size() < kMonthLabels.size()) store.V1lnum(position, keyword, static_cast<int>(kMonthLabels.size()) - 1);
  return list;
}

const double* ListElement(const BOC& store, int position, KeyName keyword, size_t n) {
  const std::span<const double> list = store.Value(position, keyword).Numbers();
  return n < list.size() ? &list[n] : nullptr;
}

}  // namespace results

namespace {

using results::BuildingRole;
using results::RoleOf;

// Notional cases of the comparison buildings whose result files carry more sections: the fan
// energy from the Jersey case on, the renewables of the current rule sets.
constexpr int kFanSectionAfterCase = 8;
constexpr int kRenewablesAfterCase = 11;

// The file beside the input: the input path with its last four characters (".inp") replaced.
std::string ResultFileName(const std::string& inputPath, std::string_view suffix) {
  constexpr size_t kEnding = 4;
  if (inputPath.size() < kEnding) {
    StopRun("\nERROR: Input file name \"" + inputPath +
            "\" is too short: it must end in a four-character extension such as \".inp\"\n");
  }
  return inputPath.substr(0, inputPath.size() - kEnding) + std::string(suffix);
}

// A line of the banner: the text from column `column` (counted from 1), blank-padded to 70.
std::string BannerLine(size_t column, std::string_view text) {
  constexpr size_t kWidth = 70;
  std::string line(column - 1, ' ');
  line.append(text);
  if (line.size() < kWidth) line.append(kWidth - line.size(), ' ');
  return line + "\n";
}

// The twenty banner lines that open every result file. The product name is drawn in four
// cells at columns 16, 24, 32 and 39, three blank columns apart.
std::string Banner() {
  static const char* const kDrawing[5] = {
      "*****   *****   *      *     *",
      "  *     *   *   *       *   * ",
      "  *     *   *   *       *   * ",
      "  *     *   *   *        * *  ",
      "  *     *****   ****      *   ",
  };
  static const char* const kCredits[4] = {
      "The TOLV developers",
      "Monthly energy performance of non-domestic buildings",
      "Calculation engine and result files",
      "Building regulations compliance and energy certificates",
  };
  const std::string blank = BannerLine(1, "");
  std::string text = blank + blank;
  for (const char* row : kDrawing) text += BannerLine(16, row);
  text += blank;
  text += BannerLine(16, "THERMAL OPERATIONAL LOAD VERIFIER");
  text += blank;
  text += BannerLine(26, "DEVELOPED BY");
  for (const char* credit : kCredits) text += BannerLine(36 - std::string_view(credit).size() / 2, credit);
  text += blank + blank;
  text += std::string(18, ' ') + "Version: " + kTolvVersion + std::string(13, ' ') + "\n";
  text += std::string(18, ' ') + "Date: " + Ahora();  // the date text ends with its own line end
  text += std::string(29, ' ') + "\n";
  return text;
}

// For a Jersey comparison building: which comparison file is which.
std::string JerseyNote(const BOC& store, int generalPosition, int compliancePosition) {
  if (!RoleOf(store, generalPosition).comparison || store.Vcodid(compliancePosition, "BR-TYPE") != codes::kBrJersey) return {};
  return "\n***Please remember that for Jersey extension '_not' refers to the Reference building for compliance and "
         "'_ref' refers to the Notional building for EPCs\n\n";
}

}  // namespace

void PROJECT::Results1(const std::string& inputPath, PROJECTDefaults& defaults, PROJECTTables& tables) {
  TextFileWriter file(ResultFileName(inputPath, ".sim"));
  results::SectionText out(file);
  out << Banner();
  out << JerseyNote(inputStore, generalPos, compliancePos);

  // Each condition is taken when its section's turn comes: the sections before it may store values.
  Report_lv_d(defaults, tables, out);
  Report_ld_tm(defaults, tables, out);
  if (RoleOf(inputStore, generalPos).actual) Report_ld_sg(defaults, tables, out);
  Report_ld_i(defaults, tables, out);
  Report_ld_c(defaults, tables, out);
  Report_ld_h(defaults, tables, out);
  Report_ld_sc(defaults, tables, out);
  BuildingRole role = RoleOf(inputStore, generalPos);
  if (role.actual || role.ComparisonBeyond(kFanSectionAfterCase)) Report_sv_ae(defaults, tables, out);
  Report_HVAC_END_USES(defaults, tables, out);
  Report_HVAC_FUEL(defaults, tables, out);
  Report_BEPS(defaults, tables, out);
  Report_END_USES(defaults, tables, out);
  Report_FUEL(defaults, tables, out);
  role = RoleOf(inputStore, generalPos);
  if (role.actual || role.ComparisonBeyond(kRenewablesAfterCase)) {
    Report_RENEWABLES(defaults, tables, out);
    Report_KGCO2_DISP(defaults, tables, out);
  }
  Report_PEPS(defaults, tables, out);
  file.Close();
}

void PROJECT::Results(const std::string& inputPath, PROJECTDefaults& defaults, PROJECTTables& tables,
                      PROJECT& comparison) {
  TextFileWriter file(ResultFileName(inputPath, "_sim.csv"));
  results::SectionText out(file);
  out << Banner();
  out << JerseyNote(inputStore, generalPos, compliancePos);

  const BuildingRole role = RoleOf(inputStore, generalPos);
  if (role.actual || role.ComparisonBeyond(kRenewablesAfterCase)) {
    Report_RENEWABLES(defaults, tables, out);
    Report_KGCO2_DISP(defaults, tables, out);
  }
  Report_PEPS(defaults, tables, out);
  Report_FUEL(defaults, tables, out);
  Report_END_USES(defaults, tables, out);
  if (RoleOf(inputStore, generalPos).actual) Report_BR_CHECK(defaults, tables, comparison, out);
  file.Close();
}

void PROJECT::Results_dhw(const std::string& inputPath, PROJECTDefaults& defaults, PROJECTTables& tables) {
  TextFileWriter file(ResultFileName(inputPath, "_sim.hws"));
  results::SectionText out(file);
  out << Banner();
  if (RoleOf(inputStore, generalPos).actual) Report_dhw(defaults, tables, out);
  file.Close();
}

void PROJECT::Results_ovh(const std::string& inputPath, PROJECTDefaults& defaults, PROJECTTables& tables) {
  TextFileWriter file(ResultFileName(inputPath, "_sim.ovh"));
  results::SectionText out(file);
  out << Banner();
  if (RoleOf(inputStore, generalPos).actual) Report_ovh(defaults, tables, out);
  file.Close();
}
