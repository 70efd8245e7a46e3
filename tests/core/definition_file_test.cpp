#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/boc.h"
#include "core/class_list.h"
#include "class_compare.h"
#include "load_support.h"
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
  for (size_t c = 0; c < classes.size(); ++c) testing_support::ExpectSameClass(classes[c], expected[c]);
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

// In a run's scope the definition file is read, judged and parsed once: every store takes the
// same classes and the verdict on their text, whichever load (with or without a judge) comes
// first; another path has classes of its own; a file that fails stops every load that meets it.
TEST(DefinitionFilesInARun, StoresShareOneReadingAndItsVerdict) {
  testing_support::QuietLog log;
  const std::string defs = log.Scratch().File("defs.csv");
  const std::string other = log.Scratch().File("other.csv");
  const std::string input = log.Scratch().File("in.inp");
  const std::string text = testing_support::ReadBytes(testing_support::ReaderDefs());
  testing_support::WriteBytes(other, text);
  testing_support::WriteBytes(input, testing_support::kGeneral + "\"R\" = ROOM\n   AREA = 10\n   ..\n");
  for (bool verdict : {true, false}) {
    SCOPED_TRACE(verdict);
    testing_support::WriteBytes(defs, text);
    int judged = 0;
    const DefinitionJudge judge = [&](const std::string& path, std::string_view seen) {
      ++judged;
      EXPECT_EQ(path, defs);
      EXPECT_EQ(seen, text);
      return verdict;
    };
    const DefinitionFiles::RunScope scope;
    BOC first, second, third, elsewhere;
    first.Init_NOT(defs);
    second.Init(input, defs, judge);
    // The file changed on disk (a run never writes it) is not read again in the scope.
    testing_support::WriteBytes(defs, ",1,1,A,-6666,\n");
    third.Init(input, defs, judge);
    elsewhere.Init_NOT(other);
    EXPECT_EQ(judged, 1);
    EXPECT_EQ(second.IsOriginal(), verdict);
    EXPECT_EQ(third.IsOriginal(), verdict);
    EXPECT_FALSE(first.IsOriginal());
    EXPECT_EQ(first.Classes().data(), second.Classes().data());
    EXPECT_EQ(first.Classes().data(), third.Classes().data());
    EXPECT_NE(first.Classes().data(), elsewhere.Classes().data());
    EXPECT_EQ(elsewhere.Classes().size(), first.Classes().size());
    BOC unjudged;
    unjudged.Init(input, defs);
    EXPECT_FALSE(unjudged.IsOriginal());
  }
  // Out of the scope the file is read again: now it is malformed, and so is it for every load of a
  // new scope, which keeps nothing of a file that stops.
  for (int load = 0; load < 2; ++load) {
    std::unique_ptr<DefinitionFiles::RunScope> scope;
    if (load == 1) scope = std::make_unique<DefinitionFiles::RunScope>();
    for (int again = 0; again < 2; ++again) {
      BOC store;
      RunStop stop = testing_support::ExpectStop([&] { store.Init_NOT(defs); });
      EXPECT_NE(std::string(stop.what()).find("ERROR: TOLV Matrix is corrupted. Please reinstall TOLV \nLine 1 of " + defs),
                std::string::npos)
          << stop.what();
      const std::string missing = log.Scratch().File("missing.csv");
      stop = testing_support::ExpectStop([&] { store.Init(input, missing); });
      EXPECT_TRUE(LogText().ends_with("Could not open file " + missing + "\n")) << LogText();
    }
  }
}

// A run's scope opened inside another joins it (the fuzz target keeps one scope open around all
// its runs): the file is read once for every run, and the runs' stores share its classes; when the
// inner scope closes, the outer one still holds them.
TEST(DefinitionFilesInARun, AScopeInsideAnotherJoinsIt) {
  testing_support::QuietLog log;
  const std::string defs = log.Scratch().File("defs.csv");
  testing_support::WriteBytes(defs, testing_support::ReadBytes(testing_support::ReaderDefs()));
  const DefinitionFiles::RunScope outer;
  BOC firstRun, secondRun;
  {
    const DefinitionFiles::RunScope run;
    firstRun.Init_NOT(defs);
  }
  testing_support::WriteBytes(defs, ",1,1,A,-6666,\n");  // would stop a load that read it again
  {
    const DefinitionFiles::RunScope run;
    secondRun.Init_NOT(defs);
  }
  EXPECT_EQ(firstRun.Classes().data(), secondRun.Classes().data());
}

// The stores of a run that share a class list share its default values too: each object reads a
// keyword not given as the default of its class, and a value written into one store's object
// leaves the defaults, and the other store's objects, as they were.
TEST(DefinitionFilesInARun, StoresShareTheDefaultsOfTheirClassesNotTheirWrites) {
  testing_support::QuietLog log;
  const std::string defs = log.Scratch().File("defs.csv");
  testing_support::WriteBytes(defs, testing_support::ReadBytes(testing_support::ReaderDefs()));
  const std::string input = log.Scratch().File("in.inp");
  testing_support::WriteBytes(input, testing_support::kGeneral + "\"R1\" = ROOM\n   AREA = 10\n   ..\n"
                                                                 "\"R2\" = ROOM\n   AREA = 20\n   ..\n");
  const DefinitionFiles::RunScope scope;
  BOC first, second;
  first.Init(input, defs);
  second.Init(input, defs);
  ASSERT_EQ(first.Classes().data(), second.Classes().data());
  const auto room = [](const BOC& store, int nth) {
    int seen = 0;
    for (int i = 0; i < store.ObjectCount(); ++i)
      if (store.Object(i).ClassName() == "ROOM" && seen++ == nth) return i;
    return -1;
  };
  const int r1 = room(first, 0), r2 = room(first, 1);
  ASSERT_GE(r1, 0);
  ASSERT_GE(r2, 0);
  for (const BOC* store : {&first, &second}) {
    EXPECT_EQ(store->Vnum(r1, "HEIGHT"), 3);  // the class's default
    EXPECT_EQ(store->Vnum(r2, "HEIGHT"), 3);
    EXPECT_EQ(store->Vnum(r2, "AREA"), 20);
  }
  first.ModKeyNumber(r1, "HEIGHT", 4.5);
  second.ModKeyNumber(r2, "HEIGHT", 6);
  EXPECT_EQ(first.Vnum(r1, "HEIGHT"), 4.5);
  EXPECT_EQ(first.Vnum(r2, "HEIGHT"), 3);
  EXPECT_EQ(second.Vnum(r1, "HEIGHT"), 3);
  EXPECT_EQ(second.Vnum(r2, "HEIGHT"), 6);
  // A store loaded after the writes still reads the class's default.
  BOC third;
  third.Init(input, defs);
  EXPECT_EQ(third.Vnum(r1, "HEIGHT"), 3);
  EXPECT_EQ(third.Vnum(r2, "HEIGHT"), 3);
}

}  // namespace
