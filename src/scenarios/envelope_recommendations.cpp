// The envelope recommendations: insulation of uninsulated walls, roofs and floors ("EPC-E1" to
// "EPC-E4", "EPC-E6"), better glazing ("EPC-E5", "EPC-E8"), draught-proofing ("EPC-E7") and
// solar control ("EPC-V1"). No measure is simulated: a code is recommended when some element or
// zone has its property, and its impact follows from the building's heating share and heating
// rating, which the HVAC recommendations wrote before.
#include <string>

#include "core/boc.h"
#include "core/runlog.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "project/project.h"
#include "scenarios/recommendation_rules.h"

namespace {

// "TYPE-ENV" of an element, and the codes of "TYPE" (the space beyond) that leave it out of the
// fabric tests: a conditioned space and the same space.
constexpr int kWall = 1;
constexpr int kRoof = 2;
constexpr int kFloor = 3;
constexpr int kBeyondConditioned = 4;
constexpr int kBeyondSameSpace = 6;
// "CAVITY-WALL": an unfilled cavity, a solid wall.
constexpr int kUnfilledCavity = 1;
constexpr int kSolidWall = 2;
constexpr int kLastFlatRoofPitch = 2;  // "ROOF-PITCH" codes above it: pitches of 15 degrees and more
constexpr int kOverSolarLimit = 1;
constexpr double kUninsulatedUValue = 1.0;   // W/m2K
constexpr double kLeakyZone = 14.0;          // m3/(h m2) at 50 Pa
// kWh/m2 a year of heating at which the paybacks of the fabric codes are given.
constexpr double kFabricReferenceIntensity = 140;

struct EnvelopeFlags {
  bool cavityWall = false;  // E4
  bool floor = false;       // E1
  bool flatRoof = false;    // E2
  bool wall = false;        // E3
  bool loft = false;        // E6
  bool leaky = false;       // E7
  bool glazing = false;     // E5 and E8
};

void ExamineElement(const PROJECTDefaults& defaults, const BOC& store, const WALL& element, EnvelopeFlags& flags) {
  const int p = element.position;
  const int kind = store.Vcodid(p, "TYPE-ENV");
  const int space = store.Vcodid(p, "TYPE");
  const bool fabric = (kind == kWall || kind == kRoof || kind == kFloor) && space != kBeyondConditioned &&
                      space != kBeyondSameSpace;
  if (fabric) {
    const bool uninsulated = store.Vnum(p, "U-VALUE") > kUninsulatedUValue;
    if (kind == kWall) {
      const int cavity = store.Vcodid(p, "CAVITY-WALL");
      if (cavity == kUnfilledCavity) flags.cavityWall = flags.cavityWall || uninsulated;
      if (cavity == kUnfilledCavity || cavity == kSolidWall) flags.wall = flags.wall || uninsulated;
    } else if (kind == kRoof) {
      if (store.Vcodid(p, "ROOF-PITCH") > kLastFlatRoofPitch) {
        flags.loft = flags.loft || (store.Vcodid(p, "LOFT-ACCESS") == codes::kYes && uninsulated);
      } else {
        flags.flatRoof = flags.flatRoof || uninsulated;
      }
    } else {
      flags.floor = flags.floor || uninsulated;
    }
  }
  // The windows of every element count, whatever the element.
  const double glazingLimit = defaults.Value("REC_DEF24");
  for (const WINDOW& window : element.windows) {
    flags.glazing = flags.glazing || store.Vnum(window.position, "U-VALUE") > glazingLimit;
  }
}

// The band of a heating share in per cent: 1 above 20, 2 above 5, else 3 (not a number too).
int ShareBand(double share) {
  if (share > 20) return 1;
  if (share > 5) return 2;
  return 3;
}

}  // namespace

void PROJECT::ENVELOPE_Recommendation(const PROJECTDefaults& defaults, const PROJECTTables& tables,
                                      const PROJECT& comparison) {
  using namespace recommendations;
  BOC& store = inputStore;
  EnvelopeFlags flags;
  bool overSolarLimit = false;
  for (const HVAC& hvac : hvacs) {
    for (const ZONE& zone : hvac.zones) {
      for (const WALL& element : zone.walls) ExamineElement(defaults, store, element, flags);
      flags.leaky = flags.leaky || store.Vnum(zone.position, "Q50-INF") > kLeakyZone;
      overSolarLimit = overSolarLimit || store.Vcodid(zone.position, "SOLAR-GAIN-OVER-LIMIT") == kOverSolarLimit;
      store.ModKey(recProjectPos, "SOLAR-GAIN-OVER-LIMIT", overSolarLimit ? "YES" : "NO");
    }
  }

  // The heating ratings of the HVAC recommendations; a building whose heating systems have no
  // performance to rate (NOT APPLICABLE) is looked up as GOOD.
  int energyRating = store.Vcodid(recProjectPos, "PERF-HEAT-ENERGY");
  if (energyRating == static_cast<int>(Rating::NotApplicable)) {
    SendLog("\n\nWARNING: building heating energy performance by HVAC systems is 0\n");
    energyRating = static_cast<int>(Rating::Good);
  }
  int co2Rating = store.Vcodid(recProjectPos, "PERF-HEAT-CO2");
  if (co2Rating == static_cast<int>(Rating::NotApplicable)) {
    SendLog("\nWARNING: building heating CO2 performance by HVAC systems is 0\n");
    co2Rating = static_cast<int>(Rating::Good);
  }
  const double paybackFactor = store.Vnum(recProjectPos, "F-PAYBACK-HEAT");
  const int co2Impact = static_cast<int>(
      tables.Value("tRec_Pot_Impact", ShareBand(store.Vnum(recProjectPos, "HEAT-PERCENT-CO2")), co2Rating));
  const int energyImpact = static_cast<int>(
      tables.Value("tRec_Pot_Impact", ShareBand(store.Vnum(recProjectPos, "HEAT-PERCENT-ENERGY")), energyRating));
  const double floorArea = store.Vnum(generalPos, "AREA");
  const double benchmark = comparison.inputStore.Vnum(ComparisonGeneral(comparison), "KWH-HEAT") *
                           TypicalFactor(tables, store, compliancePos);

  struct FabricCode {
    bool recommended;
    const char* code;
    const char* payback;
  };
  const FabricCode codes[] = {
      {flags.cavityWall, "EPC-E4", "dEPC_E4"}, {flags.floor, "EPC-E1", "dEPC_E1"}, {flags.flatRoof, "EPC-E2", "dEPC_E2"},
      {flags.wall, "EPC-E3", "dEPC_E3"},       {flags.loft, "EPC-E6", "dEPC_E6"},  {flags.leaky, "EPC-E7", "dEPC_E7"},
      {flags.glazing, "EPC-E5", "dEPC_E5"},    {flags.glazing, "EPC-E8", "dEPC_E8"},
  };
  for (const FabricCode& fabric : codes) {
    if (!fabric.recommended) continue;
    const char* code = fabric.code;
    const double years = Payback(defaults.Value(fabric.payback), kFabricReferenceIntensity, benchmark, floorArea);
    RecordRecommendation(store, recProjectPos, code, energyImpact, co2Impact, years,
                         VARNObject::fCARBON_SAVING_POUND(defaults, years * paybackFactor));
  }
  // Solar control takes fixed classes and its payback as it stands.
  if (overSolarLimit) RecordRecommendation(store, recProjectPos, "EPC-V1", kMedium, kMedium, defaults.Value("dEPC_V1"), kSavingPoor);
}
