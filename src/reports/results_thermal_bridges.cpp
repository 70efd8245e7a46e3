// The thermal bridges section of the engineering report: per zone the length, linear
// transmittance and coefficient of each kind of junction, without and with metal cladding, then
// the building's bridge coefficients, the bridges given as objects of their own and the
// building's thermal-bridge ratio. Comparison buildings of the older rule sets get the ratio only.
#include <array>
#include <cmath>
#include <iterator>
#include <string>

#include "core/boc.h"
#include "model/envelope_rules.h"
#include "model/project.h"
#include "reports/results_frame.h"
#include "reports/results_reads.h"

namespace {

struct Junction {
  const char* label;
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

// The eight junction rows of a zone in one form; returns the sum of their coefficients. The
// figures are read first, all at once, so that the reads of the zone's values overlap.
double JunctionRows(const BOC& store, int zone, const JunctionReads& junctions, bool metalCladding,
                    results::SectionText& out) {
  const auto& reads = junctions.reads[metalCladding ? 1 : 0];
  double figures[std::size(kJunctions)][2];
  for (size_t j = 0; j < std::size(kJunctions); ++j) {
    figures[j][0] = reads[j][0].Number(store, zone);
    figures[j][1] = reads[j][1].Number(store, zone);
  }
  double sum = 0.0;
  for (size_t j = 0; j < std::size(kJunctions); ++j) {
    const double length = figures[j][0];
    const double psi = figures[j][1];
    out << kJunctions[j].label << length << ',' << psi << ',' << length * psi << '\n';
    sum += length * psi;
  }
  return sum;
}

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

  const JunctionReads junctions;
  const results::KeywordRead areaRead("AREA");
  const results::KeywordRead multiplierRead("MULTIPLIER");
  double notMetalClad = 0.0;
  double metalClad = 0.0;
  for (const HVAC& hvac : hvacs) {
    for (const ZONE& zone : hvac.zones) {
      const int z = zone.position;
      out << "\nREPORT- LD-TM Details of Thermal Bridges for zone: " << store.Object(z).name << '\n'
          << results::kRule << '\n'
          << areaRead.Number(store, z) << ",Type of Junction,Length,Psi,H_TR,\n"
          << ",,(m),(W/mK),(W/K)\n\n"
          << "Not involving Metal Cladding\n";
      const double plain = JunctionRows(store, z, junctions, false, out);
      out << "\nInvolving Metal Cladding\n";
      const double clad = JunctionRows(store, z, junctions, true, out);
      // The zone's own multiplier: its system's does not enter the bridge sums.
      const double multiplier = multiplierRead.Number(store, z);
      notMetalClad += plain * multiplier;
      metalClad += clad * multiplier;
    }
  }
  const double all = metalClad + notMetalClad;

  // Every bridge object of the store counts, also one that loading left without its element.
  const results::KeywordRead lengthRead("L");
  const results::KeywordRead psiRead("PSI");
  double additional = 0.0;
  for (int i = 0; i < store.ObjectCount(); ++i) {
    const int cls = store.Object(i).classNumber;
    if (cls == kWallBridge || cls == kWindowBridge || cls == kDoorBridge) {
      additional += lengthRead.Number(store, i) * multiplierRead.Number(store, i) * psiRead.Number(store, i);
    }
  }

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
