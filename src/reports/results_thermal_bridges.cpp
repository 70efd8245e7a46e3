// The thermal bridges section of the engineering report: per zone the length, linear
// transmittance and coefficient of each kind of junction, without and with metal cladding, then
// the building's bridge coefficients, the bridges given as objects of their own and the
// building's thermal-bridge ratio. Comparison buildings of the older rule sets get the ratio only.
#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/boc.h"
#include "envelope/envelope_rules.h"
#include "project/project.h"
#include "reports/results_frame.h"
#include "reports/results_reads.h"

namespace {

struct Junction {
  std::string_view label;
  // Keywords of the length (m) and the linear transmittance (W/mK), then those of the same kind
  // of junction involving metal cladding.
  const char* keywords[2][2];
};

constexpr Junction kJunctions[] = {
    {",Wall to Roof,", {{"JNCT-L-ROOF-WALL", "JNCT-ROOF-WALL"}, {"JNCT-L-ROOF-WALL-MC", "JNCT-ROOF-WALL-MC"}}},
    {",Wall to Ground floor,", {{"JNCT-L-WALL-GRND", "JNCT-WALL-GRND"}, {"JNCT-L-WALL-GRND-MC", "JNCT-WALL-GRND-MC"}}},
    {",Wall to Wall,", {{"JNCT-L-WALL-WALL", "JNCT-WALL-WALL"}, {"JNCT-L-WALL-WALL-MC", "JNCT-WALL-WALL-MC"}}},
    {",Wall to Floor,", {{"JNCT-L-WALL-FLR", "JNCT-WALL-FLR"}, {"JNCT-L-WALL-FLR-MC", "JNCT-WALL-FLR-MC"}}},
    {",Lintels,", {{"JNCT-L-LINTEL", "JNCT-LINTEL"}, {"JNCT-L-LINTEL-MC", "JNCT-LINTEL-MC"}}},
    {",Sills,", {{"JNCT-L-SILL", "JNCT-SILL"}, {"JNCT-L-SILL-MC", "JNCT-SILL-MC"}}},
    {",Jambs,", {{"JNCT-L-JAMB", "JNCT-JAMB"}, {"JNCT-L-JAMB-MC", "JNCT-JAMB-MC"}}},
    {",Others,", {{"JNCT-L-OTHER", "JNCT-OTHER"}, {"JNCT-L-OTHER-MC", "JNCT-OTHER-MC"}}},
};

// Class numbers of the thermal bridges given as objects: of a wall, a window and a door.
constexpr int kWallBridge = 5;
constexpr int kWindowBridge = 7;
constexpr int kDoorBridge = 18;

// The keywords of the junction rows, each read by slot from zone after zone: by form (without,
// with metal cladding), by junction, the length and then the transmittance.
struct JunctionReads {
  JunctionReads() {
    for (size_t form = 0; form < 2; ++form) {
      for (size_t j = 0; j < std::size(kJunctions); ++j) {
        for (size_t k = 0; k < 2; ++k) reads[form][j][k] = results::KeywordRead(kJunctions[j].keywords[form][k]);
      }
    }
  }
  results::KeywordRead reads[2][std::size(kJunctions)][2];
};

// What a zone's rows are written from: its area, its multiplier and by form and junction the
// length and the transmittance.
struct ZoneBridges {
  int position;
  double area;
  double multiplier;
  double figures[2][std::size(kJunctions)][2];
};

// The eight junction rows of a zone in one form; returns the sum of their coefficients.
constexpr size_t kLongestLabel = 24;
static_assert([] {
  for (const Junction& j : kJunctions) {
    if (j.label.size() > kLongestLabel) return false;
  }
  return true;
}());

double JunctionRows(const double (&figures)[std::size(kJunctions)][2], results::SectionText& out) {
  double sum = 0.0;
  for (size_t j = 0; j < std::size(kJunctions); ++j) {
    const double length = figures[j][0];
    const double psi = figures[j][1];
    results::Cells row(out, kLongestLabel + 2 + 3 * kNumberTextMax);
    row << kJunctions[j].label << length << ',' << psi << ',' << length * psi;
    row.EndLine();
    sum += length * psi;
  }
  return sum;
}

constexpr FixedLines kBridgesTitle("\nREPORT- LD-TM Details of Thermal Bridges for zone: ");
constexpr FixedLines kBridgesHeadings(
    ",Type of Junction,Length,Psi,H_TR,\n"
    ",,(m),(W/mK),(W/K)\n"
    "\n"
    "Not involving Metal Cladding\n");
constexpr FixedLines kBridgesMetalClad("\nInvolving Metal Cladding\n");

// The ratio line: the ratio in per cent to two decimals, halves away from zero.
void AlphaLine(double alpha, const char* percentSign, results::SectionText& out) {
  out << ",Alpha,";
  if (alpha < 0) {
    out << "Error";
  } else {
    out << std::round(alpha * 10000) / 100 << percentSign;
  }
  out << '\n';
}

}  // namespace

void PROJECT::Report_ld_tm(PROJECTDefaults&, PROJECTTables&, results::SectionText& out) {
  const BOC& store = inputStore;
  const results::BuildingRole role = results::RoleOf(store, generalPos);
  const double alpha = store.Vnum(generalPos, "BUILDING-ALPHA");
  const char* const buildingTitle = "REPORT- LD-TM Details of Thermal Bridges for building: \n";

  if (!role.actual && !role.ComparisonBeyond(envelope::kLastOlderNotionalCase)) {
    out << "\n\n" << buildingTitle << results::kRule << '\n';
    AlphaLine(alpha, "%", out);
    out << '\n';
    return;
  }

  // Every zone's figures first, a keyword at a time over all zones, then the rows: the values
  // lie apart in a large store, and in a short loop the reads of one keyword in many zones
  // overlap, where reading every keyword of one zone before the next waits on memory in turn.
  const JunctionReads junctions;
  const results::KeywordRead areaRead("AREA");
  const results::KeywordRead multiplierRead("MULTIPLIER");
  std::vector<ZoneBridges> zones;
  for (const HVAC& hvac : hvacs) {
    for (const ZONE& zone : hvac.zones) zones.emplace_back().position = zone.position;
  }
  for (ZoneBridges& z : zones) z.area = areaRead.Number(store, z.position);
  for (size_t form = 0; form < 2; ++form) {
    for (size_t j = 0; j < std::size(kJunctions); ++j) {
      for (size_t k = 0; k < 2; ++k) {
        const results::KeywordRead& read = junctions.reads[form][j][k];
        for (ZoneBridges& z : zones) z.figures[form][j][k] = read.Number(store, z.position);
      }
    }
  }
  for (ZoneBridges& z : zones) z.multiplier = multiplierRead.Number(store, z.position);
  double notMetalClad = 0.0;
  double metalClad = 0.0;
  for (const ZoneBridges& z : zones) {
    out << kBridgesTitle.Text() << store.Object(z.position).name << results::kRuleLines.Text() << z.area
        << kBridgesHeadings.Text();
    const double plain = JunctionRows(z.figures[0], out);
    out << kBridgesMetalClad.Text();
    const double clad = JunctionRows(z.figures[1], out);
    // The zone's own multiplier: its system's does not enter the bridge sums.
    notMetalClad += plain * z.multiplier;
    metalClad += clad * z.multiplier;
  }
  const double all = metalClad + notMetalClad;

  // Every bridge object of the store counts, also one that loading left without its element;
  // each keyword again over all bridges in turn.
  std::vector<int> bridges;
  const int count = store.ObjectCount();
  for (int i = 0; i < count; ++i) {
    const int cls = store.Object(i).classNumber;
    if (cls == kWallBridge || cls == kWindowBridge || cls == kDoorBridge) bridges.push_back(i);
  }
  const std::vector<double> lengths = results::Numbers(store, results::KeywordRead("L"), bridges);
  const std::vector<double> multipliers = results::Numbers(store, results::KeywordRead("MULTIPLIER"), bridges);
  const std::vector<double> psis = results::Numbers(store, results::KeywordRead("PSI"), bridges);
  double additional = 0.0;
  for (size_t b = 0; b < bridges.size(); ++b) additional += lengths[b] * multipliers[b] * psis[b];

  out << "\n\n" << buildingTitle << results::kRule << '\n'
      << ",H_TR MC,H_TR NMC,H_TR All,\n"
      << ",(W/K),(W/K),(W/K)\n"
      << ',' << metalClad << ',' << notMetalClad << ',' << all << '\n'
      << ",,Additional," << additional << '\n'
      << ",,Total," << additional + all << '\n';
  AlphaLine(alpha, " %", out);
  out << '\n';
}

std::string PROJECT::Report_ld_tm(PROJECTDefaults& defaults, PROJECTTables& tables) {
  return results::SectionString([&](results::SectionText& out) { Report_ld_tm(defaults, tables, out); });
}
