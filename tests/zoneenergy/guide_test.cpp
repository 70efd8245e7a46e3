// Services compliance-guide values of systems and zones: which kinds apply, the table names the
// codes form (Jersey's family included), -1111 for a kind that does not apply and -5555 for a
// missing table, and the runs in which the steps run at all.
#include "zone_energy_support.h"

#include <string>

#include "model/codes.h"
#include "zoneenergy/services_guide.h"

// Its own namespace: the test program compiles its files as one unit.
namespace zoneenergy_guide_test {

using zone_energy_testing::Building;
using zone_energy_testing::BuildingText;
using zone_energy_testing::Same;

namespace {

const char* const kRadiators = "Central heating using water: radiators";

// The guide figure sits in row 1, column 1 of its table. A name the library lacks reads as -5555
// here, just as it does in the code under test, so a caller that must know the table exists has to
// check for that marker separately.
double GuideCell(Building& b, const std::string& name) { return b.GeneratorTables().Value(name, 1, 1); }

// A case builds one system, runs the guide step on it directly rather than through Calc, and
// compares four stored values with the cells of the tables that the case names.
TEST(SystemGuide, EachKindAppliesOnlyToTheSystemTypesThatHaveIt) {
  struct Case {
    const char* type;
    const char* lines;
    const char* regulation;
    const char* heat;  // expected table names, "" for -1111
    const char* cool;
    const char* sfp;
    const char* recovery;
  };
  // The numbers in a name are codes, the system type first: 2 for radiators, 14 for fan coils, 24
  // for split systems. For fan coils the cooling name goes on with chiller type and power, so
  // naming a water-cooled chiller above 750 kW turns 14_1_2 into 14_2_3. Plate heat exchanger is
  // recovery code 2, hence HREC_14_2.
  const Case cases[] = {
      {kRadiators, "", "England", "tCOMPGUIDE_HEAT_2_1_1", "", "", ""},
      {kRadiators, "", "Jersey", "tJER_COMPGUIDE_HEAT_2_1_1", "", "", ""},
      // Fan coils with ventilation: no heat recovery gets a fan-power value but -1111 for recovery.
      {"Fan coil systems", "   CHILLER-TYPE = Water-cooled chiller\n   CHILLER-KW = Above 750 kW\n", "Wales",
       "tCOMPGUIDE_HEAT_14_1_1", "tCOMPGUIDE_COOL_14_2_3", "tCOMPGUIDE_HVAC_SFP_14", ""},
      {"Fan coil systems", "   HEAT-REC-SYSTEM = Plate heat exchanger\n", "Scotland", "tCOMPGUIDE_HEAT_14_1_1",
       "tCOMPGUIDE_COOL_14_1_2", "tCOMPGUIDE_HVAC_SFP_14", "tCOMPGUIDE_HVAC_HREC_14_2"},
      {"Split or multi-split system", "   HEAT-REC-SYSTEM = Plate heat exchanger\n", "England",
       "tCOMPGUIDE_HEAT_24_1_1", "tCOMPGUIDE_COOL_24_1_2", "", ""},
      {"No Heating or Cooling", "", "England", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.regulation);
    BuildingText text;
    text.compliance = std::string("   BR-TYPE = ") + c.regulation + "\n";
    Building b(text.System("S", c.type, c.lines));
    HVAC& hvac = b.System();
    hvac.fCOMP_GUIDE_NO(b.Defaults(), b.Tables(), b.Store(), b.GeneratorTables());
    const std::pair<const char*, const char*> expected[] = {{"HVACGUIDE-HEAT", c.heat},
                                                           {"HVACGUIDE-COOL", c.cool},
                                                           {"HVACGUIDE-SFP", c.sfp},
                                                           {"HVACGUIDE-HEAT-REC", c.recovery}};
    for (const auto& [keyword, table] : expected) {
      const double value = std::string(table).empty() ? codes::kGuideNotApplicable : GuideCell(b, table);
      // Without this check a misspelt name would pass the next comparison, as both sides would
      // read -5555.
      EXPECT_NE(value, -5555) << table;  // every name that applies is in the shipped library
      EXPECT_EQ(b.Number(hvac.position, keyword), value) << keyword;
    }
  }
}

TEST(SystemGuide, AMissingTableGivesTheMissingMarkerAndANonApplicableKindStillMinus1111) {
  Building b(BuildingText().System("S", kRadiators));
  // A library without tables makes each lookup fail, which separates the two markers: heating
  // applies to radiators but finds no table, while cooling does not apply and so needs no lookup.
  PROJECTTables none;
  b.System().fCOMP_GUIDE_NO(b.Defaults(), b.Tables(), b.Store(), none);
  EXPECT_EQ(b.Store().Vtext(b.System().position, "HVACGUIDE-HEAT"), "-5555");
  EXPECT_EQ(b.Store().Vtext(b.System().position, "HVACGUIDE-COOL"), "-1111");
  // The name is checked on its own, since a failed lookup does not show which table was asked for.
  // Family prefix, kind and codes are joined with underscores; this building's regulation is not
  // Jersey, so the prefix is tCOMPGUIDE_.
  EXPECT_EQ(GuideTableName(b.Store(), b.Compliance(), "HVAC_HREC_", {14, 2}), "tCOMPGUIDE_HVAC_HREC_14_2");
}

TEST(ZoneGuide, FanPowersOfTerminalUnitsZonalSupplyAndExhaust) {
  struct Case {
    const char* label;
    const char* type;
    const char* zoneLines;
    // Table names separated by a space, in the order their values must have in the stored list:
    // supply first, then exhaust, matching the order of the zone's own fan powers in the next
    // field.
    const char* guides;   // "HVACGUIDE-SFP", "" when none applies
    const char* own;      // "SFP-LIST"
    // The marker differs by case: -1111 when there is mechanical zonal supply without heat
    // recovery, -5555 when the zone has no such supply of its own.
    const char* recovery; // "HVACGUIDE-HEAT-REC" table, or the marker
  };
  const Case cases[] = {
      {"terminal units only", "Fan coil systems", "   SFP-TU = 0.4\n", "tCOMPGUIDE_ZONE_SFP_14", "{0.4}", "-5555"},
      {"zonal supply with heat recovery and a remote exhaust", kRadiators,
       "   VENT-ZONE-HVAC = ZONE\n   Q-V-TYPE = Mechanical\n   HEAT-REC-SYSTEM = Run around coil\n   VENT-SFP = 1.3\n"
       "   VENT-MECH-EXH = YES\n   VENT-MECH-EXH-QUN = Remote unit\n   VENT-SFP-EXH = 0.45\n",
       "tCOMPGUIDE_ZONE_SFP_1_2_5 tCOMPGUIDE_ZONE_SFP_1_2", "{1.3,0.45}", "tCOMPGUIDE_ZONE_HREC_5"},
      {"zonal supply without heat recovery", kRadiators,
       "   VENT-ZONE-HVAC = ZONE\n   Q-V-TYPE = Mechanical\n   VENT-SFP = 1.1\n", "tCOMPGUIDE_ZONE_SFP_1_2_1", "{1.1}",
       "-1111"},
      {"no fan power applies", kRadiators, "   VENT-ZONE-HVAC = ZONE\n", "", "", "-5555"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    BuildingText text;
    text.compliance = "   BR-TYPE = England\n";
    Building b(text.System("S", c.type).Zone("Z", c.zoneLines));
    ZONE& zone = b.ZoneOf();
    // The value 9 matches no expected list, so it shows whether the step wrote anything: a zone to
    // which a fan power applies must replace both lists, and one without must leave both as they
    // were.
    b.Set(zone.position, "HVACGUIDE-SFP", "{9}");  // what an earlier calculation left
    b.Set(zone.position, "SFP-LIST", "{9}");
    zone.fCOMP_GUIDE_NO(b.Defaults(), b.Tables(), b.Store(), b.GeneratorTables());

    std::string guides = "{";
    std::string names = c.guides;
    // Splits the names at the spaces. With the two names of the exhaust case, the first ends at
    // index 25 and the second starts at 26. The break at the last name is needed because npos + 1
    // wraps to 0 and would start the list again.
    for (size_t start = 0; !names.empty() && start <= names.size();) {
      const size_t end = names.find(' ', start);
      const std::string name = names.substr(start, end == std::string::npos ? std::string::npos : end - start);
      // A length above 1 means a value already follows the opening brace, so a comma goes first.
      // The lists are compared as text, so spacing and number format must match what the step
      // stores.
      guides += (guides.size() > 1 ? "," : "") + num2string(GuideCell(b, name), -1);
      if (end == std::string::npos) break;
      start = end + 1;
    }
    guides += "}";
    EXPECT_EQ(b.Store().Vtext(zone.position, "HVACGUIDE-SFP"), names.empty() ? "{9}" : guides);
    EXPECT_EQ(b.Store().Vtext(zone.position, "SFP-LIST"), names.empty() ? "{9}" : c.own);
    const std::string recovery = c.recovery;
    // Table names start with a letter, so a leading minus sign identifies a marker to be compared
    // as a number.
    EXPECT_EQ(b.Number(zone.position, "HVACGUIDE-HEAT-REC"),
              recovery[0] == '-' ? std::stod(recovery) : GuideCell(b, recovery));
  }
}

TEST(ZoneGuide, LightingEfficacyFromEachDescriptionWithItsGuide) {
  struct Case {
    const char* label;
    const char* regulation;
    const char* zoneLines;
    // For Jersey this flag chooses the guide: 0 compares the lamp efficacy, 1 the luminaire
    // efficacy, and the table name ends in the same digit. England's cases compare the luminaire
    // at 0.
    double firstFlag;  // first "BR-LIGHT-CHECK" value
    const char* written;
    // Zero or more is the expected figure itself, including the 0 for a zone without floor area,
    // where no power per m2 can be formed. -1 and -2 select the formulas worked out below from the
    // library's reference efficacy.
    double efficacy;
    const char* guide;
  };
  const Case cases[] = {
      // Lamp 80 lm/W with a light output ratio of 0.7: luminaire 56 lm/W.
      {"chosen lamp, England", "England", "   LIGHT-CASE = CHOSEN\n   LAMP-BALLAST-EFF = 80\n   LIGHT-OUTPUT-RATIO = 0.7\n", 0,
       "LIGHT-EFF-LUMIN", 56, "tCOMPGUIDE_LIG_0"},
      {"chosen lamp, Jersey", "Jersey", "   LIGHT-CASE = CHOSEN\n   LAMP-BALLAST-EFF = 80\n   LIGHT-OUTPUT-RATIO = 0.7\n", 0,
       "LIGHT-EFF-LAMP", 80, "tJER_COMPGUIDE_LIG_0"},
      {"chosen lamp, Jersey, luminaire guide", "Jersey",
       "   LIGHT-CASE = CHOSEN\n   LAMP-BALLAST-EFF = 80\n   LIGHT-OUTPUT-RATIO = 0.7\n", 1, "LIGHT-EFF-LUMIN", 56,
       "tJER_COMPGUIDE_LIG_1"},
      // 1200 W over 100 m2 at 500 lux: 2.4 W/m2 per 100 lux; luminaire = reference x 0.9 / 2.4.
      {"design power", "England",
       "   LIGHT-CASE = DESIGN\n   LIGHT-ACT-WATT = 1200\n   LIGHT-LUX-DESIGN = 500\n   LIGHT-FACTOR-EQU = 0.9\n", 0,
       "LIGHT-EFF-LUMIN", -1, "tCOMPGUIDE_LIG_0"},
      // Jersey's lamp guide from a design power: the luminaire efficacy (reference 0.9 / 2.4)
      // over the light output ratio of the shipped tLIG_OUT_RATIO, 0.7 (-2 below).
      {"design power, Jersey lamp", "Jersey",
       "   LIGHT-CASE = DESIGN\n   LIGHT-ACT-WATT = 1200\n   LIGHT-LUX-DESIGN = 500\n   LIGHT-FACTOR-EQU = 0.9\n", 0,
       "LIGHT-EFF-LAMP", -2, "tJER_COMPGUIDE_LIG_0"},
      {"design power without floor area", "England",
       "   AREA = 0\n   LIGHT-CASE = DESIGN\n   LIGHT-ACT-WATT = 1200\n   LIGHT-LUX-DESIGN = 500\n", 0, "LIGHT-EFF-LUMIN",
       0, "tCOMPGUIDE_LIG_0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    BuildingText text;
    text.compliance = std::string("   BR-TYPE = ") + c.regulation + "\n";
    Building b(text.System("S", kRadiators).Zone("Z", c.zoneLines));
    ZONE& zone = b.ZoneOf();
    // The list is read back and rewritten with a new first value, so its length and the other
    // flags stay as the building set them.
    std::vector<double> flags = b.Store().Vlnum(zone.position, "BR-LIGHT-CHECK");
    ASSERT_FALSE(flags.empty());
    flags[0] = c.firstFlag;
    std::string list = "{ ";
    for (size_t i = 0; i < flags.size(); ++i) list += (i ? ", " : "") + num2string(flags[i], -1);
    b.Set(zone.position, "BR-LIGHT-CHECK", list + " }");
    // No display lighting power, so the display guide must come out as -1111 whatever the general
    // lighting case.
    b.Set(zone.position, "LIGHT-DISP-PW-ORI", 0.0);
    zone.fCOMP_GUIDE_NO(b.Defaults(), b.Tables(), b.Store(), b.GeneratorTables());

    // England and Jersey take different reference efficacies. The 2.4 is 1200 W / 100 m2 = 12
    // W/m2, divided by 5 for 500 lux; the lamp figure is higher than the luminaire's because the
    // fitting passes on 0.7 of the lamp's light.
    const double expected = c.efficacy >= 0     ? c.efficacy
                            : c.efficacy == -1 ? b.Defaults().Value("dNOT_LUMIN_EFF_E2021") * 0.9 / 2.4
                                               : b.Defaults().Value("dNOT_LUMIN_EFF_J2016") * 0.9 / 2.4 / 0.7;
    if (c.efficacy < 0) {
      EXPECT_GT(expected, 0);  // the library holds the figures it is worked from
    }
    EXPECT_CLOSE(b.Number(zone.position, c.written), expected);
    EXPECT_EQ(b.Number(zone.position, "HVACGUIDE-LIGHT"), GuideCell(b, c.guide));
    EXPECT_EQ(b.Store().Vtext(zone.position, "HVACGUIDE-DSP-LIGHT"), "-1111");
  }
}

TEST(ZoneGuide, DisplayLightingHasAGuideOnlyWhereThereIsDisplayLighting) {
  BuildingText text;
  text.compliance = "   BR-TYPE = England\n";
  Building b(text.System("S", kRadiators).Zone("Z"));
  ZONE& zone = b.ZoneOf();
  // Any figure above the 0 of the previous test would do; the guide depends on display power being
  // present, not on its size.
  b.Set(zone.position, "LIGHT-DISP-PW-ORI", 5.0);
  zone.fCOMP_GUIDE_NO(b.Defaults(), b.Tables(), b.Store(), b.GeneratorTables());
  EXPECT_EQ(b.Number(zone.position, "HVACGUIDE-DSP-LIGHT"), GuideCell(b, "tCOMPGUIDE_DSP_LIG"));
}

// Goes through Calc, unlike the tests above, because what is tested is whether the system's
// calculation reaches the guide steps, for the system and its zone alike.
TEST(GuideSteps, RunOnlyForTheActualBuildingOfACheckWithGuideValues) {
  struct Case {
    const char* regulation;
    const char* role;
    bool runs;
  };
  const Case cases[] = {{"England", "ACT", true},
                        {"Wales", "ACT", true},
                        {"Scotland", "ACT", true},
                        {"Jersey", "ACT", true},
                        {"England and Wales without guide values", "ACT", false},
                        {"None", "ACT", false},
                        {"England", "NOT", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.regulation) + " " + c.role);
    BuildingText text;
    text.compliance = std::string("   BR-TYPE = ") + c.regulation + "\n";
    text.general += std::string("   ACT-NOT = ") + c.role + "\n";
    Building b(text.System("S", kRadiators).Zone("Z", "   NOT-CASE = 1\n"));
    b.SetSingleSource(b.System());
    b.SetUpstream(b.ZoneOf());
    // Set for the actual building too, so the cases differ in regulation and role alone.
    b.Set(b.General(), "NOT-CASE", 1.0);
    b.System().Calc(b.Defaults(), b.Tables(), b.Store(), b.GeneratorTables());
    // A value that no step has written reads 0, while a guide figure or either marker is non-zero,
    // so this tells whether the step ran, not whether its result is right.
    EXPECT_EQ(b.Number(b.System().position, "HVACGUIDE-HEAT") != 0, c.runs);
    EXPECT_EQ(b.Number(b.ZoneOf().position, "HVACGUIDE-LIGHT") != 0, c.runs);
  }
}

}  // namespace

}  // namespace zoneenergy_guide_test
