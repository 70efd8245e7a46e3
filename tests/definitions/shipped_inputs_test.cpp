// Inputs read with the shipped definition file: the example building loads cleanly, and each kind
// of input fault is reported on its line in both the listing and the error file.
#include <gtest/gtest.h>

#include <string>

#include "load_support.h"
#include "shipped_data.h"

using testing_support::Fixture;
using testing_support::Loaded;
using testing_support::LoadText;
using testing_support::QuietLog;
using testing_support::ReadBytes;

namespace {

const std::string kDefinitions = shipped::DataFile("csv/tolv.csv");

TEST(ShippedInputs, ExampleOfficeLoadsWithoutErrorsOrWarnings) {
  QuietLog log;
  Loaded l = LoadText(log, ReadBytes(std::string(TOLV_SOURCE_DIR) + "/examples/office.inp"), kDefinitions, "office.inp");
  ASSERT_FALSE(l.stopped) << l.Errors();
  const BOCERROR& d = l.store->Diagnostics();
  EXPECT_TRUE(d.errors.empty()) << l.Listing();
  EXPECT_TRUE(d.warnings.empty()) << l.Listing();
  EXPECT_TRUE(d.cwarnings.empty()) << l.Listing();
  EXPECT_EQ(l.store->ObjectCount(), 40);
  // The references found the objects that they name.
  for (int i = 0; i < l.store->ObjectCount(); ++i) {
    const BObject& o = l.store->Object(i);
    if (o.ClassName() == "WINDOW") {
      EXPECT_EQ(l.store->Object(l.store->Vrefid(i, "GLASS")).name, "Double glazing") << o.name;
    }
    if (o.ClassName() == "ZONE") {
      EXPECT_EQ(l.store->Object(l.store->Vrefid(i, "DHW-GENERATOR")).name, "Gas water heater") << o.name;
    }
  }
}

struct BadInput {
  const char* fixture;
  const char* annotation;  // the listing line of the fault, as both files show it
};

TEST(ShippedInputs, FaultsAreReportedOnTheirLineInBothFiles) {
  const BadInput cases[] = {
      {"misspelt_keyword", " * [ 9]  *** ERROR 1 *** : (Keyword unknown):    UVALUE = 0.26"},
      {"out_of_limits", " * [ 9]  *** ERROR 1 *** : (Keyword out of range):    LIG-SOL-TRANS = 72"},
      {"unknown_code", " * [3]  *** ERROR 1 *** : (Code unknown):    WEATHER = MAN"},
      {"later_reference", " * [28]  *** ERROR 1 *** : (Bad reference):    GLASS = \"Double glazing\""},
  };
  for (const BadInput& c : cases) {
    SCOPED_TRACE(c.fixture);
    QuietLog log;
    Loaded l = LoadText(log, ReadBytes(Fixture(std::string("definitions/bad_input/") + c.fixture + ".inp")), kDefinitions);
    EXPECT_TRUE(l.stopped);
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.store->Diagnostics().errors.size(), 1u) << l.Listing();
    for (const std::string& file : {l.Listing(), l.Errors()}) {
      EXPECT_NE(file.find(std::string(c.annotation) + "\n"), std::string::npos) << file;
      EXPECT_NE(file.find("*** Number of errors:    1\n"), std::string::npos) << file;
    }
  }
}

}  // namespace
