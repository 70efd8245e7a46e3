// The exterior surfaces section of the engineering report: each exterior surface with the
// U-values and areas of its windows, doors, opaque part and the whole, the same by orientation
// and for the building, and the building's plane-element heat-loss coefficient, which the
// section stores with the thermal-bridge ratio and the exterior area for later steps.
#include <array>
#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "envelope/envelope_rules.h"
#include "model/codes.h"
#include "project/project.h"
#include "reports/results_frame.h"
#include "reports/results_reads.h"

namespace {

// An area and its area-weighted mean U-value.
struct Part {
  double area = 0.0;
  double u = 0.0;

  // Adds an area with its U-value to the weighted mean; a mean over no area stays as it was.
  void Add(double a, double uValue) {
    const double total = area + a;
    if (total > 0) u = (area * u + a * uValue) / total;
    area = total;
  }
};

// Windows, doors, the opaque wall and all three together.
struct Surface {
  std::array<Part, 4> parts{};
};

constexpr const char* kOrientationLabels[codes::kOrientations] = {"S", "SE", "E", "NE", "N", "NW", "W", "SW", "H"};

// The keywords read of the openings of one kind (windows or doors), by slot.
struct OpeningReads {
  results::KeywordRead area{"AREA"};
  results::KeywordRead ratio{"DEV-PROJ-RATIO"};  // of windows only
  results::KeywordRead multiplier{"MULTIPLIER"};
  results::KeywordRead u{"U-VALUE"};
};

// The windows or doors of a surface: a mean over the elements in turn, where a total of zero
// (elements without area, or areas that cancel) leaves the mean as it is.
template <class Elements, class AreaOf>
Part Openings(const BOC& store, const Elements& elements, double multiplier, const OpeningReads& reads,
              AreaOf areaOf) {
  Part part;
  for (const auto& element : elements) {
    const double a = areaOf(element.position) * multiplier * reads.multiplier.Number(store, element.position);
    const double total = part.area + a;
    if (total != 0) part.u = (part.u * part.area + reads.u.Number(store, element.position) * a) / total;
    part.area = total;
  }
  return part;
}

}  // namespace

void PROJECT::Report_lv_d(PROJECTDefaults&, PROJECTTables&, results::SectionText& out) {
  const BOC& store = inputStore;
  out << "REPORT- LV-D Details of Exterior Surfaces in the Project              \n" << results::kRule << '\n'
      << ",,Window,,Door,,Wall,,All\n"
      << "Surface,Zone,U-value,Area,U-value,Area,U-value,Area,U-value,Area,Azimuth\n"
      << ",,W/m2K,m2,W/m2K,m2,W/m2K,m2,W/m2K,m2\n";

  std::array<Surface, codes::kOrientations> byOrientation{};
  double transmission = 0.0;    // the zones' "H-TR", thermal bridges included
  double thermalBridges = 0.0;  // their "H-TR-TM"
  const results::KeywordRead zoneMultiplierRead("MULTIPLIER");
  const results::KeywordRead transmissionRead("H-TR");
  const results::KeywordRead bridgesRead("H-TR-TM");
  const results::KeywordRead typeRead("TYPE");
  const results::KeywordRead wallMultiplierRead("MULTIPLIER");
  const results::KeywordRead netAreaRead("NET-AREA");
  const results::KeywordRead wallURead("U-VALUE");
  const results::KeywordRead orientationRead("ORIENTATION");
  const OpeningReads windowReads;
  const OpeningReads doorReads;
  for (const HVAC& hvac : hvacs) {
    const double systemMultiplier = store.Vnum(hvac.position, "MULTIPLIER");
    for (const ZONE& zone : hvac.zones) {
      const double zoneMultiplier = systemMultiplier * zoneMultiplierRead.Number(store, zone.position);
      transmission += transmissionRead.Number(store, zone.position) * zoneMultiplier;
      thermalBridges += bridgesRead.Number(store, zone.position) * zoneMultiplier;
      const std::string& zoneName = store.Object(zone.position).name;
      for (const WALL& wall : zone.walls) {
        // Elements against conditioned space or a space of the same kind lose nothing through
        // their area: they are no exterior surface.
        const int type = typeRead.CodeNumber(store, wall.position);
        if (type == envelope::kAgainstConditioned || type == envelope::kAgainstSame) continue;

        const double multiplier = zoneMultiplier * wallMultiplierRead.Number(store, wall.position);
        Surface s;
        s.parts[0] = Openings(store, wall.windows, multiplier, windowReads, [&](int at) {
          return windowReads.area.Number(store, at) * windowReads.ratio.Number(store, at);
        });
        s.parts[1] = Openings(store, wall.doors, multiplier, doorReads,
                              [&](int at) { return doorReads.area.Number(store, at); });
        s.parts[2].area = netAreaRead.Number(store, wall.position) * multiplier;
        s.parts[2].u = wallURead.Number(store, wall.position);
        Part& all = s.parts[3];
        all.area = s.parts[0].area + s.parts[2].area + s.parts[1].area;
        all.u = all.area == 0 ? 0.0
                              : (s.parts[2].area * s.parts[2].u + s.parts[0].area * s.parts[0].u +
                                 s.parts[1].area * s.parts[1].u) /
                                    all.area;

        out << store.Object(wall.position).name << ',' << zoneName;
        results::Cells figures(out, 1 + s.parts.size() * 2 * (kNumberTextMax + 1));
        figures << ',';
        for (const Part& p : s.parts) figures << p.u << ',' << p.area << ',';
        figures.End();
        out << orientationRead.CodeText(store, wall.position);
        out.Text().LineEnd();

        // The orientation codes are the nine rows; a code outside them has no row.
        const int orientation = orientationRead.CodeNumber(store, wall.position);
        if (orientation < 1 || orientation > codes::kOrientations) continue;
        Surface& row = byOrientation[static_cast<size_t>(orientation - 1)];
        for (size_t k = 0; k < s.parts.size(); ++k) row.parts[k].Add(s.parts[k].area, s.parts[k].u);
      }
    }
  }

  out << '\n'
      << ",Average,Average,Average,Average,Window,Door,Wall,All\n"
      << "Azimuth,U-value Windows,U-value Doors,U-value Walls,U-value All,Area,Area,Area,Area\n"
      << ",W/m2K,W/m2K,W/m2K,W/m2K,m2,m2,m2,m2,\n";
  Surface building;
  for (int o = 0; o < codes::kOrientations; ++o) {
    const Surface& row = byOrientation[static_cast<size_t>(o)];
    out << kOrientationLabels[o] << ',';
    for (const Part& p : row.parts) out << p.u << ',';
    for (const Part& p : row.parts) out << p.area << ',';
    out << '\n';
    for (size_t k = 0; k < row.parts.size(); ++k) building.parts[k].Add(row.parts[k].area, row.parts[k].u);
  }
  out << "Building,";
  for (const Part& p : building.parts) out << p.u << ',';
  for (const Part& p : building.parts) out << p.area << ',';
  out << '\n';

  // The plane elements' coefficient: the transmission coefficients without their bridges.
  const double plane = transmission - thermalBridges;
  const double exteriorArea = building.parts[3].area;
  inputStore.ModKeyNumber(generalPos, "BUILDING-W/K", plane > 0 ? plane : 0.0);
  out << "Building W/K," << store.Vnum(generalPos, "BUILDING-W/K") << '\n';
  inputStore.ModKeyNumber(generalPos, "BUILDING-ALPHA", plane > 0 ? thermalBridges / plane : 0.0);
  inputStore.ModKeyNumber(compliancePos, "BUILDING-W/M2K", exteriorArea > 0 ? plane / exteriorArea : 0.0);
  inputStore.ModKeyNumber(compliancePos, "BUILDING-EXT-AREA", exteriorArea);
}

std::string PROJECT::Report_lv_d(PROJECTDefaults& defaults, PROJECTTables& tables) {
  return results::SectionString([&](results::SectionText& out) { Report_lv_d(defaults, tables, out); });
}
