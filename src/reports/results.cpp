// The plain-text result files of a calculated building and the frame their sections follow.
// Each writer opens its file (replacing an earlier one), writes the banner and then its
// sections in their fixed order, each under its condition, and closes the file through the text
// file writer, which makes the CR LF line ends and stops the run on a failed write or close.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

#include "core/boc.h"
#include "core/numbertext.h"
#include "core/runlog.h"
#include "core/runstop.h"
#include "core/textfile.h"
#include "core/version.h"
#include "model/project.h"
#include "reports/results_frame.h"

namespace results {

void AppendNumber(std::string& out, double x) { AppendNumberText(out, x); }

void AppendWhole(std::string& out, double x) {
  // Every whole number below 2^53 has an exact double; beyond that a value is no identifier.
  constexpr double kLargestWhole = 9007199254740992.0;
  if (!(std::fabs(x) < kLargestWhole)) {
    AppendNumber(out, x);
    return;
  }
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(std::trunc(x))).ptr;
  out.append(buffer, end);
}

SectionText& SectionText::operator<<(int n) {
  char buffer[16];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, n).ptr;
  return *this << std::string_view(buffer, static_cast<size_t>(end - buffer));
}

SectionText& SectionText::Whole(double x) {
  std::string text;
  AppendWhole(text, x);
  return *this << text;
}

void SectionText::Grow(size_t n) {
  constexpr size_t kFirstRoom = 4096;
  const size_t room = std::max({kFirstRoom, 2 * room_, used_ + n});
  char* data = static_cast<char*>(std::realloc(data_, room));
  if (data == nullptr) throw std::bad_alloc();
  data_ = data;
  room_ = room;
}

double FuelCells(const std::array<double, 13>& byFuel, double area, SectionText& out) {
  double sum = 0.0;
  for (size_t column : kFuelColumns) {
    const double value = byFuel[column] / area;
    sum += value;
    out << ',' << value;
  }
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

std::span<const double> MonthlyList(const BOC& store, int position, std::string_view keyword) {
  const std::span<const double> list = store.Value(position, keyword).Numbers();
  // The store's own message for a list read past its end.
  if (list.size() < kMonthLabels.size()) store.V1lnum(position, keyword, static_cast<int>(kMonthLabels.size()) - 1);
  return list;
}

const double* ListElement(const BOC& store, int position, std::string_view keyword, size_t n) {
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
constexpr int kJersey = 6;  // "BR-TYPE"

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
  if (!RoleOf(store, generalPosition).comparison || store.Vcodid(compliancePosition, "BR-TYPE") != kJersey) return {};
  return "\n***Please remember that for Jersey extension '_not' refers to the Reference building for compliance and "
         "'_ref' refers to the Notional building for EPCs\n\n";
}

}  // namespace

void PROJECT::Results1(const std::string& inputPath, PROJECTDefaults& defaults, PROJECTTables& tables) {
  TextFileWriter file(ResultFileName(inputPath, ".sim"));
  file.Write(Banner());
  file.Write(JerseyNote(inputStore, generalPos, compliancePos));

  // Each condition is taken when its section's turn comes: the sections before it may store values.
  file.Write(Report_lv_d(defaults, tables));
  file.Write(Report_ld_tm(defaults, tables));
  if (RoleOf(inputStore, generalPos).actual) file.Write(Report_ld_sg(defaults, tables));
  file.Write(Report_ld_i(defaults, tables));
  file.Write(Report_ld_c(defaults, tables));
  file.Write(Report_ld_h(defaults, tables));
  file.Write(Report_ld_sc(defaults, tables));
  BuildingRole role = RoleOf(inputStore, generalPos);
  if (role.actual || role.ComparisonBeyond(kFanSectionAfterCase)) file.Write(Report_sv_ae(defaults, tables));
  file.Write(Report_HVAC_END_USES(defaults, tables));
  file.Write(Report_HVAC_FUEL(defaults, tables));
  file.Write(Report_BEPS(defaults, tables));
  file.Write(Report_END_USES(defaults, tables));
  file.Write(Report_FUEL(defaults, tables));
  role = RoleOf(inputStore, generalPos);
  if (role.actual || role.ComparisonBeyond(kRenewablesAfterCase)) {
    file.Write(Report_RENEWABLES(defaults, tables));
    file.Write(Report_KGCO2_DISP(defaults, tables));
  }
  file.Write(Report_PEPS(defaults, tables));
  file.Close();
}

void PROJECT::Results(const std::string& inputPath, PROJECTDefaults& defaults, PROJECTTables& tables,
                      PROJECT& comparison) {
  TextFileWriter file(ResultFileName(inputPath, "_sim.csv"));
  file.Write(Banner());
  file.Write(JerseyNote(inputStore, generalPos, compliancePos));

  const BuildingRole role = RoleOf(inputStore, generalPos);
  if (role.actual || role.ComparisonBeyond(kRenewablesAfterCase)) {
    file.Write(Report_RENEWABLES(defaults, tables));
    file.Write(Report_KGCO2_DISP(defaults, tables));
  }
  file.Write(Report_PEPS(defaults, tables));
  file.Write(Report_FUEL(defaults, tables));
  file.Write(Report_END_USES(defaults, tables));
  if (RoleOf(inputStore, generalPos).actual) file.Write(Report_BR_CHECK(defaults, tables, comparison));
  file.Close();
}

void PROJECT::Results_dhw(const std::string& inputPath, PROJECTDefaults& defaults, PROJECTTables& tables) {
  TextFileWriter file(ResultFileName(inputPath, "_sim.hws"));
  file.Write(Banner());
  if (RoleOf(inputStore, generalPos).actual) file.Write(Report_dhw(defaults, tables));
  file.Close();
}

void PROJECT::Results_ovh(const std::string& inputPath, PROJECTDefaults& defaults, PROJECTTables& tables) {
  TextFileWriter file(ResultFileName(inputPath, "_sim.ovh"));
  file.Write(Banner());
  if (RoleOf(inputStore, generalPos).actual) file.Write(Report_ovh(defaults, tables));
  file.Close();
}
