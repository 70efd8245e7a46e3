// The limits of the definition file on the physical inputs, tried the way a new user gets them
// wrong: each case gives one keyword of the mixed example a value of its own, as the first line
// of the first object of its class. A physically impossible value is an input error on its
// line ("Keyword out of range"), which stops the run before any calculation; an implausible one
// is a warning on its line, and the building loads. A keyword's not-given marker, given
// explicitly, is taken as not given.
#include "project_test_support.h"

#include <string>

#include "load_support.h"

using testing_support::QuietLog;
using testing_support::ReadBytes;
using testing_support::TextOf;

namespace {

std::string MixedExample() { return ReadBytes(std::string(TOLV_SOURCE_DIR) + "/examples/mixed.inp"); }

// The mixed example with `line` as the first keyword line of the first object of the class.
std::string MixedWithLine(const std::string& className, const std::string& line) {
  std::string text = MixedExample();
  const size_t header = text.find("\" = " + className + "\n");
  EXPECT_NE(header, std::string::npos) << className;
  const size_t end = text.find('\n', header) + 1;
  text.insert(end, line + "\n");
  return text;
}

enum class LimitVerdict { Error, Warning, Accepted };

struct LimitCase {
  const char* className;
  const char* line;
  LimitVerdict outcome;
};

TEST(PhysicalLimits, ImpossibleValuesStopImplausibleOnesWarn) {
  const LimitCase cases[] = {
      // U-values: none passes 7.1 W/m2K with its surface resistances; above 6 is implausible.
      {"CONSTRUCTION", "   U-VALUE = 45", LimitVerdict::Error},
      {"CONSTRUCTION", "   U-VALUE = -0.2", LimitVerdict::Error},
      {"CONSTRUCTION", "   U-VALUE = 7", LimitVerdict::Warning},
      {"GLASS", "   U-VALUE = 12", LimitVerdict::Error},
      {"GLASS", "   TOT-SOL-TRANS = 1.2", LimitVerdict::Error},
      {"CONSTRUCTION", "   CM = ( -100, 100 )", LimitVerdict::Error},
      // Linear transmittances.
      {"WALL-TM-BRIDGE", "   PSI = 20", LimitVerdict::Error},
      {"WALL-TM-BRIDGE", "   PSI = 2", LimitVerdict::Warning},
      {"WINDOW-TM-BRIDGE", "   PSI = -3", LimitVerdict::Error},
      {"DOOR-TM-BRIDGE", "   PSI = -0.8", LimitVerdict::Warning},
      // Fractions that cannot pass 1.
      {"WINDOW", "   FRAME-FACTOR = 1.5", LimitVerdict::Error},
      {"WINDOW", "   SHADING-FACTOR = -0.2", LimitVerdict::Error},
      {"HVAC-SYSTEM", "   HEAT-REC-SEFF = 1.2", LimitVerdict::Error},
      {"ZONE", "   HEAT-REC-SEFF = 2", LimitVerdict::Error},
      {"SHOWER", "   HEAT-REC-SEFF = 1.4", LimitVerdict::Error},
      {"CCHP-GENERATOR", "   BUILD-CHP-SHEAT = 1.5", LimitVerdict::Error},
      {"CCHP-GENERATOR", "   HEAT-SEER = 1.3", LimitVerdict::Error},
      {"SES", "   SIGMA-ZERO = 1.2", LimitVerdict::Error},
      {"ZONE", "   LIGHT-OUTPUT-RATIO = 1.1", LimitVerdict::Error},
      // Efficiencies, fan powers and lamp efficacies.
      {"HVAC-SYSTEM", "   HEAT-GEN-SEFF = -0.9", LimitVerdict::Error},
      {"HVAC-SYSTEM", "   HEAT-SSEFF = 12", LimitVerdict::Warning},
      {"HVAC-SYSTEM", "   SFP = -1", LimitVerdict::Error},
      {"HVAC-SYSTEM", "   SFP = 9", LimitVerdict::Warning},
      {"DHW-GENERATOR", "   DHW-GEN-SEFF = -1", LimitVerdict::Error},
      {"ZONE", "   LAMP-BALLAST-EFF = 900", LimitVerdict::Error},
      {"ZONE", "   LAMP-BALLAST-EFF = 300", LimitVerdict::Warning},
      // Quantities that cannot be negative.
      {"ZONE", "   DHW-PIPE-LEN = -5", LimitVerdict::Error},
      {"ZONE", "   MAX-HOURS-NC = 800", LimitVerdict::Error},
      {"DHW-GENERATOR", "   STORE-VOL = -100", LimitVerdict::Error},
      {"PVS", "   KW-PEAK = -4", LimitVerdict::Error},
      {"WIND-GENERATOR", "   POWER = -10", LimitVerdict::Error},
      {"SES", "   HEAT-EXCH-LOSS = -4", LimitVerdict::Error},
      {"GENERAL", "   FOUNDATION-AREA = -1", LimitVerdict::Error},
      // Set points of the green-deal overrides.
      {"ACTIVITY", "   HEAT-SET-POINT-USER = ( 200, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21 )", LimitVerdict::Error},
      {"ACTIVITY", "   COOL-SET-POINT-USER = ( 40, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24 )", LimitVerdict::Warning},
      // The not-given markers that are these keywords' defaults, given explicitly.
      {"WINDOW", "   FRAME-FACTOR = -6666", LimitVerdict::Accepted},
      {"PVS", "   KW-PEAK = -5555", LimitVerdict::Accepted},
      {"ACTIVITY", "   HEAT-SET-POINT-USER = ( -5555 )", LimitVerdict::Accepted},
      {"HVAC-SYSTEM", "   SFP = -6666", LimitVerdict::Accepted},
      // ... but not another marker than the keyword's own.
      {"HVAC-SYSTEM", "   SFP = -5555", LimitVerdict::Error},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(std::string(c.className) + ":" + c.line);
    QuietLog log;
    const project_testing::Loaded l = project_testing::LoadText(log, MixedWithLine(c.className, c.line));
    const std::string errors = TextOf(log.Scratch().File("house.err"));
    const std::string listing = TextOf(log.Scratch().File("house.bdl"));
    switch (c.outcome) {
      case LimitVerdict::Error:
        EXPECT_TRUE(l.stopped);
        EXPECT_EQ(l.status, 1);
        EXPECT_NE(errors.find(std::string("(Keyword out of range): ") + c.line + "\n"), std::string::npos) << errors;
        EXPECT_NE(errors.find("Number of errors:    1\n"), std::string::npos) << errors;
        break;
      case LimitVerdict::Warning:
        EXPECT_FALSE(l.stopped) << log.Console();
        EXPECT_NE(listing.find(std::string("(Other warnings): ") + c.line + "\n"), std::string::npos) << listing;
        break;
      case LimitVerdict::Accepted:
        EXPECT_FALSE(l.stopped) << log.Console();
        EXPECT_EQ(listing.find(std::string("): ") + c.line + "\n"), std::string::npos) << listing;
        break;
    }
  }
}

}  // namespace
