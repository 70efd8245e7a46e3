#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/boc.h"
#include "test_support.h"

namespace {

// The calculation subsystems rely on these class numbers; the shipped file must keep them.
TEST(ShippedDefinitionFile, HoldsTheThirtyClassesInTheirFixedOrder) {
  testing_support::QuietLog log;
  BOC store;
  store.Init_NOT(std::string(TOLV_DATA_DIR) + "/csv/tolv.csv");
  const char* const expected[] = {
      "HVAC-SYSTEM", "CONSTRUCTION", "GLASS", "WALL", "WALL-TM-BRIDGE", "WINDOW", "WINDOW-TM-BRIDGE",
      nullptr, "ZONE", "FAN", "COLD_GENERATOR", "DHW-GENERATOR", "SES", "PVS", "GENERAL", "COMPLIANCE",
      "DOOR", "DOOR-TM-BRIDGE", nullptr, "CCHP-GENERATOR", "WIND-GENERATOR", "REC-USER", "REC-PROJECT",
      "SOLAR-COLLECTOR", "ACTIVITY", "METERED-DATA", "METER", "IMPROVEMENT-MEASURE", "SHOWER", "CONSULTATION"};
  ASSERT_EQ(store.Classes().size(), 30u);
  for (int n = 1; n <= 30; ++n) {
    const Objeto* c = store.ClassByNumber(n);
    EXPECT_EQ(c->number, n);
    if (expected[n - 1] != nullptr) {
      EXPECT_EQ(c->name, expected[n - 1]) << "class " << n;
    }
  }
  EXPECT_EQ(store.ClassByName("GENERAL")->minCount, 1);
  EXPECT_EQ(store.ClassByName("COMPLIANCE")->maxCount, 1);
}

uint64_t DoubleBits(double x) {
  uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

// The store reads its definition file a line at a time into one reused record; the classes it
// builds must be those of the lines parsed one by one, to every field: no field of a keyword
// carries over from the line before (a number after a reference by code, a reference after a
// number with a lower limit), and line ends, comments, repeated names and odd limits change
// nothing.
TEST(DefinitionFileRead, StoreBuildsTheClassesOfItsLinesParsedOneByOne) {
  testing_support::QuietLog log;
  const std::vector<std::string> lines = {
      "$,a comment line,",
      ",1,1,ALPHA,-6666,-6666,extra,",
      ",2,1,KIND,4,RED,,,,,,,,",
      ",3,1,RED,",
      ",3,2,BLUE,",
      ",2,2,OWNER,3,REQ,KIND,K,0,0,0,0,,",
      ",2,3,SIZE,1,0,5,-6666,-0,1e3,0.0001,7x,m2,",
      ",2,4,PARENT,3,REQ,BETA,-,-6666,-6666,-6666,-6666,,",
      ",2,5,SIZE,5,{ 1 },-6666,100,,,-,-6666,list,",
      ",2,6,NOTE,2,NC,,,-6666,-6666,-6666,-6666,,",
      "",
      ",1,2,BETA,1,1,,",
      ",2,1,AREA,1,REQ,0,-6666,-6666,10000,-6666,-6666,m2,",
      ",2,2,ROOMS,6,NC,ALPHA,K,-6666,-6666,-6666,-6666,,",
  };
  std::string text;
  std::vector<CSVLINE> parsed;
  for (size_t i = 0; i < lines.size(); ++i) {
    text += lines[i] + (i % 2 == 0 ? "\r\n" : "\n");
    CSVLINE line;
    line.lineText = lines[i];
    line.Init();
    parsed.push_back(line);
  }
  const std::string path = log.Scratch().File("defs.csv");
  testing_support::WriteBytes(path, text);
  BOC store;
  store.Init_NOT(path);
  int malformed = -1;
  const std::vector<Objeto> expected = BuildClasses(parsed, &malformed);
  ASSERT_EQ(malformed, 0);
  const std::vector<Objeto>& classes = store.Classes();
  ASSERT_EQ(classes.size(), expected.size());
  for (size_t c = 0; c < classes.size(); ++c) {
    const Objeto& got = classes[c];
    const Objeto& want = expected[c];
    EXPECT_EQ(got.number, want.number);
    EXPECT_EQ(got.name, want.name);
    EXPECT_EQ(got.minCount, want.minCount);
    EXPECT_EQ(got.maxCount, want.maxCount);
    EXPECT_EQ(got.classExtra, want.classExtra);
    ASSERT_EQ(got.keywords.size(), want.keywords.size()) << got.name;
    for (size_t k = 0; k < got.keywords.size(); ++k) {
      const Propiedad& g = got.keywords[k];
      const Propiedad& w = want.keywords[k];
      SCOPED_TRACE(got.name + " " + g.name);
      EXPECT_EQ(g.number, w.number);
      EXPECT_EQ(g.name, w.name);
      EXPECT_EQ(g.valueType, w.valueType);
      EXPECT_EQ(g.defaultText, w.defaultText);
      EXPECT_EQ(g.target, w.target);
      EXPECT_EQ(g.targetByCode, w.targetByCode);
      EXPECT_EQ(g.keywordExtra, w.keywordExtra);
      const double gl[] = {g.errorMin, g.errorMax, g.warningMin, g.warningMax, g.certMin, g.certMax};
      const double wl[] = {w.errorMin, w.errorMax, w.warningMin, w.warningMax, w.certMin, w.certMax};
      for (int l = 0; l < 6; ++l) EXPECT_EQ(DoubleBits(gl[l]), DoubleBits(wl[l])) << "limit " << l;
      ASSERT_EQ(g.codes.size(), w.codes.size());
      for (size_t i = 0; i < g.codes.size(); ++i) {
        EXPECT_EQ(g.codes[i].number, w.codes[i].number);
        EXPECT_EQ(g.codes[i].name, w.codes[i].name);
      }
    }
    EXPECT_EQ(got.Layout()->names, want.Layout()->names);
    EXPECT_EQ(got.Layout()->definitionsOf, want.Layout()->definitionsOf);
    EXPECT_EQ(got.Layout()->slotsByName, want.Layout()->slotsByName);
  }
  EXPECT_TRUE(classes[0].FindKeyword("SIZE")->target.empty());  // a number after a reference by code
  EXPECT_FALSE(classes[0].FindKeyword("SIZE")->targetByCode);
  EXPECT_EQ(classes[0].FindKeyword("PARENT")->errorMin, 0);  // a reference after a lower limit of 5
  EXPECT_EQ(store.ClassByName("BETA"), &classes[1]);
}

// The store names the first line the format does not foresee, counting every line (comments
// and blank lines too); lines after it change nothing.
TEST(DefinitionFileRead, StoreNamesTheFirstMalformedLine) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {
      {"$,c,\n,2,1,X,1,0,,,,,,,,\n", 2},                                 // keyword before any class
      {",1,1,A,-6666,-6666,,\r\n\n,3,1,RED,\n,2,1,X,1,0,,,,,\n", 3},  // code before any keyword
      {",1,1,A,-6666,-6666,,\n,2,1,X,1,0,,,,,,,,\n,2,2,Y,1,0,,,,,\n", 3},  // keyword with too few fields
      {",1,1,A,-6666,-6666,\n", 1},                                      // class with too few fields
      {",1,1,A,-6666,-6666,,\n,2,1,X,4,0,,,,,,,,\n,3,1\n", 3},            // code with too few fields
  };
  for (const Case& c : cases) {
    testing_support::QuietLog log;
    const std::string path = log.Scratch().File("bad.csv");
    testing_support::WriteBytes(path, c.text);
    BOC store;
    RunStop stop = testing_support::ExpectStop([&] { store.Init_NOT(path); });
    EXPECT_NE(std::string(stop.what()).find("Line " + std::to_string(c.line) + " of " + path + " is not a class"),
              std::string::npos)
        << c.text << stop.what();
  }
}

}  // namespace
