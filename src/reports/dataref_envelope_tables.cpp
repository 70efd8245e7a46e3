// The envelope's tables of the data reflection reports: constructions and glazing types, the
// envelope elements of the zones, their doors and windows, and the additional thermal bridges of
// all three. A value that names a construction, a glazing or a solar collector carries the
// position of that object, whose table the page links it to.
#include <string_view>

#include "core/numbertext.h"
#include "reports/dataref_reads.h"
#include "reports/dataref_tables.h"

namespace dataref {

namespace {

constexpr int kVerticalCorrection = 2;  // "U-VALUE-CORR" of a glazing
constexpr int kCollectorAttached = 1;   // "SC-SYSTEM"
constexpr int kRoofElement = 2;         // "TYPE-ENV" of the element that holds a window
constexpr int kNoShading = 3;           // "SHADING-POSITION"

}  // namespace

void ConstructionRows(const Building& b, int k, Table& t) {
  const Reads& s = b.reads;
  t.Row("Name", NameOf(s, k));
  t.Row("U-value [W/m2K]", Held(s, k, "U-VALUE"));
  // The second element of the capacity list, in the number text (150.000 shows as 150).
  t.NumberRow("Km [kJ/m2K]", s.V1lnum(k, "CM", 1));
  t.Row("Contains metal cladding", Held(s, k, "METAL-CLADDING"));
}

void GlazingRows(const Building& b, int k, Table& t) {
  const Reads& s = b.reads;
  t.Row("Name", NameOf(s, k));
  const bool vertical = Code(s, k, "U-VALUE-CORR") == kVerticalCorrection;
  t.Row("U-value [W/m2K]", Held(s, k, "U-VALUE"), vertical ? "In vertical orientation" : "In horizontal orientation");
  t.Row("Total solar energy transmittance for normal incidence", Held(s, k, "TOT-SOL-TRANS"));
  t.Row("Light transmittance for normal incidence", Held(s, k, "LIG-SOL-TRANS"));
}

void EnvelopeRows(const Building& b, int w, Table& t) {
  const Reads& s = b.reads;
  t.Row("Name", NameOf(s, w));
  t.Row("Multiplier", Held(s, w, "MULTIPLIER"));
  t.Row("Type of envelope", Held(s, w, "TYPE-ENV"));
  t.Row("Connects space to", Held(s, w, "TYPE"));
  if (TextIs(s, w, "TYPE-ENV", "Floor or Ceiling") && TextIs(s, w, "TYPE", "Underground")) {
    t.Row("U-value for ground floor [W/m2K]", Held(s, w, "U-VALUE"), "May include adjustments - see User Guide");
  }
  t.Row("Construction", Held(s, w, "CONSTRUCTION"), kBlank,
        PageLink(t, s, w, "CONSTRUCTION", kConstructionClass));
  t.Row("Envelope area [m2]", Held(s, w, "AREA"));
  t.Row("Orientation", Held(s, w, "ORIENTATION"));
  t.Row("Solar collector attached", Held(s, w, "SC-SYSTEM"));
  if (Code(s, w, "SC-SYSTEM") == kCollectorAttached) {
    t.Row("Solar collector", Held(s, w, "SC"), kBlank, PageLink(t, s, w, "SC", kSolarCollectorClass));
    t.Row("Solar collector area [m2]", Held(s, w, "SC-AREA"));
  }
}

void ThermalBridgeRows(const Building& b, int k, Table& t) {
  const Reads& s = b.reads;
  t.Row("Multiplier", Held(s, k, "MULTIPLIER"));
  t.Row("Thermal bridge length [m]", Held(s, k, "L"));
  t.Row("Thermal bridge Psi [W/mK]", Held(s, k, "PSI"));
}

void DoorRows(const Building& b, int d, Table& t) {
  const Reads& s = b.reads;
  t.Row("Name", NameOf(s, d));
  t.Row("Multiplier", Held(s, d, "MULTIPLIER"));
  t.Row("Type", Held(s, d, "TYPE"));
  t.Row("Construction", Held(s, d, "CONSTRUCTION"), kBlank,
        PageLink(t, s, d, "CONSTRUCTION", kConstructionClass));
  t.Row("Area [m2]", Held(s, d, "AREA"));
}

void WindowRows(const Building& b, int w, int wall, Table& t) {
  const Reads& s = b.reads;
  t.Row("Name", NameOf(s, w));
  t.Row("Multiplier", Held(s, w, "MULTIPLIER"));
  t.Row("Glazing Type", Held(s, w, "GLASS"), kBlank, PageLink(t, s, w, "GLASS", kGlassClass));
  t.Row("U-value for inclination [W/m2K]", Held(s, w, "U-VALUE"), "May include adjustments - see User Guide");
  if (Code(s, wall, "TYPE-ENV") == kRoofElement) t.Row("Roof opening type", Held(s, w, "ROOF-OPENING-TYPE"));
  t.Row("Area [m2]", Held(s, w, "AREA"));
  t.Row("Ratio between developed and projected area", Held(s, w, "DEV-PROJ-RATIO"));
  t.Row("Frame factor", Held(s, w, "FRAME-FACTOR"));
  t.Row("Aspect ratio", Held(s, w, "ASPECT-RATIO"));
  t.Row("Display window", Held(s, w, "DISP-WIND"));
  t.Row("Shading position", Held(s, w, "SHADING-POSITION"));
  if (Code(s, w, "SHADING-POSITION") != kNoShading) {
    t.Row("Shading colour", Held(s, w, "SHADING-COLOUR"));
    t.Row("Shading translucency", Held(s, w, "SHADING-TRANSLUCENCY"));
  }
  t.Row("Transmission factor", Held(s, w, "SHADING-FACTOR"));
  t.Row("Over-hang is a brise-soleil", Held(s, w, "BRISE-SOLEIL"));
}

}  // namespace dataref
