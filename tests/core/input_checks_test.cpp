// The checks of keyword values against their definitions (limits, codes, references), object
// counts and required keywords, default values and the resolution pass after loading.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/boc.h"
#include "load_support.h"

using testing_support::ExpectStop;
using testing_support::kGeneral;
using testing_support::Loaded;
using testing_support::LoadText;
using testing_support::QuietLog;
using testing_support::WriteBytes;

namespace {

// Limits of every kind on one class: RATE has all six, OPEN none, NEAR all at -6665 (a real
// limit), SERIES the six of RATE for a list; BARE is a code keyword without codes, TWICE lists
// the code A twice.
const char* const kCheckDefs =
    ",1,1,THING,-6666,-6666,,\n"
    ",2,1,RATE,1,1.5,0,10,1,9,2,8,,\n"
    ",2,2,OPEN,1,0,-6666,-6666,-6666,-6666,-6666,-6666,,\n"
    ",2,3,NEAR,1,0,-6665,-6665,-6665,-6665,-6665,-6665,,\n"
    ",2,4,SERIES,5,( 5 ),0,10,1,9,2,8,,\n"
    ",2,5,BARE,4,X,,,-6666,-6666,-6666,-6666,,\n"
    ",2,6,TWICE,4,A,,,-6666,-6666,-6666,-6666,,\n"
    ",3,1,A,\n"
    ",3,2,B,\n"
    ",3,3,A,\n"
    ",1,2,PAIR,-6666,-6666,,\n"
    ",2,1,FIRST,1,REQ,-6666,-6666,-6666,-6666,-6666,-6666,,\n"
    ",2,2,OPTIONAL,1,0,-6666,-6666,-6666,-6666,-6666,-6666,,\n"
    ",2,3,SECOND,2,REQ,,,-6666,-6666,-6666,-6666,,\n";

class ValueChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    defs = log.Scratch().File("checks.csv");
    WriteBytes(defs, kCheckDefs);
    store.Init_NOT(defs);
  }

  // Tests a value of keyword `keyword` of class THING as read from input line 7 and returns how
  // many errors, warnings and certification warnings it added.
  std::vector<size_t> Check(const char* keyword, const char* text) {
    const Objeto& thing = store.Classes()[0];
    const int k = thing.DefinitionsOf(keyword).front();
    const BOCERROR& d = store.Diagnostics();
    const std::vector<size_t> before = {d.errors.size(), d.warnings.size(), d.cwarnings.size()};
    value = KeywordValue();
    value.Init(thing.keywords[static_cast<size_t>(k)].valueType, text);
    store.ComKey(BObject(), value, 7, 0, k);
    return {d.errors.size() - before[0], d.warnings.size() - before[1], d.cwarnings.size() - before[2]};
  }

  QuietLog log;
  std::string defs;
  BOC store;
  KeywordValue value;
};

TEST_F(ValueChecks, NumbersAtAndBeyondEachLimit) {
  struct Case {
    const char* keyword;
    const char* text;
    std::vector<size_t> found;  // errors, warnings, certification warnings
  };
  const Case cases[] = {
      {"RATE", "5", {0, 0, 0}},
      {"RATE", "0", {0, 1, 0}},        // at the error minimum, below the warning minimum
      {"RATE", "-0.001", {1, 0, 0}},   // below every minimum: the error only
      {"RATE", "10", {0, 1, 0}},
      {"RATE", "10.001", {1, 0, 0}},
      {"RATE", "1", {0, 0, 1}},        // at the warning minimum, below the certification minimum
      {"RATE", "0.5", {0, 1, 0}},      // below warning and certification minimum: the warning only
      {"RATE", "9", {0, 0, 1}},
      {"RATE", "2", {0, 0, 0}},
      {"RATE", "8", {0, 0, 0}},
      {"RATE", "8.5", {0, 0, 1}},
      {"RATE", "abc", {0, 1, 0}},      // no leading number: tested as 0
      {"RATE", "1e999", {1, 0, 0}},
      {"OPEN", "-7000", {0, 0, 0}},    // -6666 is never compared
      {"OPEN", "1e300", {0, 0, 0}},
      {"NEAR", "-6665", {0, 0, 0}},
      {"NEAR", "-7000", {1, 0, 0}},    // -6665 is
      {"SERIES", "( 5, 20, 5, 5, -3 )", {1, 0, 0}},  // one diagnostic for the whole list
      {"SERIES", "( 5, 0.5, 20 )", {0, 1, 0}},       // the first failing element decides
      {"SERIES", "{ 2, 8 }", {0, 0, 0}},
      {"SERIES", "( 2, 8, 8.5, 5 )", {0, 0, 1}},      // elements within every limit pass over
      {"SERIES", "( 5, 9, 0.5 )", {0, 0, 1}},         // a later, graver failure is not recorded
      {"SERIES", "( )", {0, 1, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(Check(c.keyword, c.text), c.found) << c.keyword << " = " << c.text;
  // Records made on reading name the input line and take their text from their code.
  const Serror& e = store.Diagnostics().errors.front();
  EXPECT_EQ(e.kind, 1);
  EXPECT_EQ(e.code, -5);
  EXPECT_EQ(e.textByCode, 1);
  EXPECT_EQ(e.line, 7);
  EXPECT_EQ(e.name, " ");
  EXPECT_EQ(store.Diagnostics().warnings.front().code, -1);
  EXPECT_EQ(store.Diagnostics().cwarnings.front().code, 1);
}

TEST_F(ValueChecks, NumbersTooLargeForADoubleAreOutOfRangeAndNeverInfinite) {
  // Such a text reads as infinity: beyond every limit, also on a keyword without limits, and
  // the stored number becomes 0 so that nothing infinite reaches a calculation.
  struct Case {
    const char* keyword;
    const char* text;
    std::vector<double> numbers;  // what the value holds after the test
  };
  const Case cases[] = {
      {"OPEN", "1e400", {0}},
      {"OPEN", "-1e400", {0}},
      {"RATE", "1e400", {0}},
      {"SERIES", "( 5, 1e400, 0.5, -1e999 )", {5, 0, 0.5, 0}},  // one error, at the first failure
      {"SERIES", "( 0.5, 1e400 )", {0.5, 0}},                     // a warning came first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.keyword) + " = " + c.text);
    const std::vector<size_t> found = Check(c.keyword, c.text);
    if (std::string(c.text).starts_with("( 0.5")) {
      EXPECT_EQ(found, (std::vector<size_t>{0, 1, 0}));
    } else {
      EXPECT_EQ(found, (std::vector<size_t>{1, 0, 0}));
      EXPECT_EQ(store.Diagnostics().errors.back().code, -5);
    }
    if (value.type == NUM) EXPECT_EQ(std::vector<double>{value.Number()}, c.numbers);
    else EXPECT_EQ(std::vector<double>(value.Numbers().begin(), value.Numbers().end()), c.numbers);
    EXPECT_EQ(value.Text(), c.text);  // the text is kept as given
  }
}

TEST_F(ValueChecks, CodesTakeTheirFirstPositionOnReading) {
  EXPECT_EQ(Check("TWICE", "B"), (std::vector<size_t>{0, 0, 0}));
  EXPECT_EQ(value.CodeIndex(), 2);
  EXPECT_EQ(Check("TWICE", "A"), (std::vector<size_t>{0, 0, 0}));
  EXPECT_EQ(value.CodeIndex(), 1);
  EXPECT_EQ(Check("TWICE", "a"), (std::vector<size_t>{1, 0, 0}));  // exact comparison
  EXPECT_EQ(store.Diagnostics().errors.back().code, -6);
  EXPECT_EQ(store.Diagnostics().errors.back().info, "a");
  // A code keyword without codes refuses every value.
  EXPECT_EQ(Check("BARE", "X"), (std::vector<size_t>{1, 0, 0}));
  EXPECT_EQ(store.Diagnostics().errors.back().info, "X");
}

// The reader stores a value whose tests have nothing to say without running them: what it records
// and holds for every value is what the tests record and leave, value by value, for numbers at
// and beyond limits, lists, codes among distinct texts short and long (and repeated ones), texts.
TEST(InputChecks, ValuesReadFromAFileAreTestedAsTheChecksTestThem) {
  QuietLog log;
  const std::string defs = log.Scratch().File("read_checks.csv");
  WriteBytes(defs,
             ",1,1,THING,-6666,-6666,,\n"
             ",2,1,RATE,1,1.5,0,10,1,9,2,8,,\n"
             ",2,2,OPEN,1,0,-6666,-6666,-6666,-6666,-6666,-6666,,\n"
             ",2,3,SERIES,5,( 5 ),0,10,1,9,2,8,,\n"
             ",2,4,KIND,4,A,,,-6666,-6666,-6666,-6666,,\n"
             ",3,1,A,\n"
             ",3,2,OFFICES AND WORKSHOPS,\n"
             ",3,3,B,\n"
             ",2,5,TWICE,4,A,,,-6666,-6666,-6666,-6666,,\n"
             ",3,1,A,\n"
             ",3,2,B,\n"
             ",3,3,A,\n"
             ",2,6,NOTE,2,NC,,,-6666,-6666,-6666,-6666,,\n"
             ",2,7,OPEN-ONCE,1,0,0,5,-6666,-6666,-6666,-6666,,\n");
  const std::pair<const char*, const char*> cases[] = {
      {"RATE", "5"},      {"RATE", "0"},       {"RATE", "-0.001"},  {"RATE", "10.001"},
      {"RATE", "1"},      {"RATE", "8.5"},     {"RATE", "abc"},     {"RATE", "1e999"},
      {"RATE", "2"},      {"RATE", "8"},       {"RATE", "1.999"},   {"RATE", "8.001"},  // at and past the inner limits
      {"SERIES", "( 2, 8.001 )"},
      {"RATE", "-6666"},  {"OPEN", "-7000"},   {"OPEN", "1e400"},   {"OPEN", "0,18"},
      {"OPEN", "-6666"},  {"OPEN-ONCE", "-6666"}, {"OPEN-ONCE", "6"},
      {"SERIES", "( 5, 20 )"}, {"SERIES", "( 2, 8 )"}, {"SERIES", "( 5, 1e400 )"}, {"SERIES", "( 0.5 )"},
      {"KIND", "A"},      {"KIND", "B"},       {"KIND", "OFFICES AND WORKSHOPS"},
      {"KIND", "OFFICES"}, {"KIND", "a"},      {"KIND", "C"},       {"TWICE", "B"},
      {"TWICE", "C"},     {"NOTE", "anything"},
  };
  BOC checks;
  checks.Init_NOT(defs);
  const Objeto& thing = checks.Classes()[0];
  for (const auto& [keyword, text] : cases) {
    SCOPED_TRACE(std::string(keyword) + " = " + text);
    // The tests on the value as the definition makes it.
    const BOCERROR& d = checks.Diagnostics();
    const std::vector<size_t> before = {d.errors.size(), d.warnings.size(), d.cwarnings.size()};
    const int k = thing.DefinitionsOf(keyword).front();
    KeywordValue tested;
    tested.Init(thing.keywords[static_cast<size_t>(k)].valueType, text);
    checks.ComKey(BObject(), tested, 1, 0, k);
    const std::vector<size_t> recorded = {d.errors.size() - before[0], d.warnings.size() - before[1],
                                          d.cwarnings.size() - before[2]};
    // The same value read from a file.
    Loaded l = LoadText(log, std::string("\"T\" = THING\n   ") + keyword + " = " + text + "\n   ..\n", defs);
    const BOCERROR& r = l.store->Diagnostics();
    size_t numberTextWarnings = 0;
    for (const Swarn& w : r.warnings) numberTextWarnings += w.message == "Number text not read whole";
    EXPECT_EQ((std::vector<size_t>{r.errors.size(), r.warnings.size() - numberTextWarnings, r.cwarnings.size()}),
              recorded);
    for (size_t e = 0; e < std::min(r.errors.size(), recorded[0]); ++e) {
      EXPECT_EQ(r.errors[e].code, d.errors[before[0] + e].code);
      EXPECT_EQ(r.errors[e].info, d.errors[before[0] + e].info);
    }
    EXPECT_EQ(l.stopped, recorded[0] > 0);
    if (l.stopped) continue;
    const KeywordValue& read = l.store->Value(0, keyword);
    EXPECT_EQ(read.Text(), tested.Text());
    EXPECT_EQ(read.Number(), tested.Number());
    EXPECT_EQ(std::vector<double>(read.Numbers().begin(), read.Numbers().end()),
              std::vector<double>(tested.Numbers().begin(), tested.Numbers().end()));
    // A code of distinct texts keeps the position its test found; repeated texts resolve later.
    if (std::string(keyword) == "KIND") {
      EXPECT_EQ(read.CodeIndex(), tested.CodeIndex());
    }
  }
}

// A number text that goes on after its leading number is read as that number, with a warning
// on its line in the listing; a whole number, blanks around it included, says nothing.
TEST(InputChecks, NumberTextNotReadWholeIsAWarningOnItsLine) {
  QuietLog log;
  const std::string defs = log.Scratch().File("checks.csv");
  WriteBytes(defs, kCheckDefs);
  struct Case {
    const char* line;
    double number;  // OPEN, or SERIES's first element
    bool warned;
  };
  const Case cases[] = {
      {"   OPEN = 0,18", 0, true},          // a decimal comma: the number is 0
      {"   OPEN = 12abc", 12, true},
      {"   OPEN = abc", 0, true},           // no number at all
      {"   OPEN = nan", 0, true},
      {"   OPEN = 0x1A", 0, true},
      {"   OPEN = 1.5 2", 1.5, true},
      {"   OPEN = 0.18", 0.18, false},
      {"   OPEN =   -2.5e3  ", -2500, false},
      {"   OPEN = 1e", 1, true},            // the exponent marker without digits is no part of it
      {"   SERIES = ( 3, 4x, 5 )", 3, true},
      {"   SERIES = ( 3 , 4 ,5 )", 3, false},
      {"   SERIES = ( 3, , 5 )", 3, false},  // an empty element goes on after nothing (a limit warns)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Loaded l = LoadText(log, std::string("\"T\" = THING\n") + c.line + "\n   ..\n", defs);
    ASSERT_FALSE(l.stopped) << l.stopText;
    const bool list = std::string(c.line).find("SERIES") != std::string::npos;
    EXPECT_EQ(list ? l.store->V1lnum(0, "SERIES", 0) : l.store->Vnum(0, "OPEN"), c.number);
    // SERIES's limits warn of an element below 1 as well; only the number text's warning counts.
    std::vector<Swarn> warnings;
    for (const Swarn& w : l.store->Diagnostics().warnings) {
      if (w.message == "Number text not read whole") warnings.push_back(w);
    }
    ASSERT_EQ(warnings.size(), c.warned ? 1u : 0u);
    if (!c.warned) continue;
    EXPECT_EQ(warnings[0].line, 1);
    EXPECT_NE(l.Listing().find(std::string("**  WARN  1  ** : (Number text not read whole): ") + c.line + "\n"),
              std::string::npos)
        << l.Listing();
  }
}

TEST(InputChecks, ReferencesNameEarlierObjectsOfTheirClass) {
  QuietLog log;
  struct Case {
    const char* what;
    std::string body;
    std::vector<std::string> errors;
  };
  const Case cases[] = {
      {"a later object", "\"S\" = SYSTEM\n   MAIN-ROOM = \"R\"\n   ..\n\"R\" = ROOM\n   AREA = 1\n   ..\n", {"5:-7"}},
      {"an object of another class", "\"S\" = SYSTEM\n   MAIN-ROOM = \"G\"\n   ..\n\"R\" = ROOM\n   AREA = 1\n   ..\n",
       {"5:-7"}},
      {"three missing names in a list",
       "\"R\" = ROOM\n   AREA = 1\n   ..\n\"S\" = SYSTEM\n   MAIN-ROOM = \"R\"\n   SERVES = ( \"a\", \"R\", \"b\", \"c\" )\n   ..\n",
       {"9:-7", "9:-7", "9:-7"}},
      {"class from a code keyword given later",
       "\"R\" = ROOM\n   AREA = 1\n   ..\n\"S\" = SYSTEM\n   MAIN-ROOM = \"R\"\n   TARGET = \"R\"\n   ROOM = ROOM\n   ..\n",
       {"9:-13"}},
      {"class from a code keyword that names another class",
       "\"R\" = ROOM\n   AREA = 1\n   ..\n\"S\" = SYSTEM\n   MAIN-ROOM = \"R\"\n   ROOM = SYSTEM\n   TARGET = \"R\"\n   ..\n",
       {"10:-7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Loaded l = LoadText(log, kGeneral + c.body);
    EXPECT_EQ(l.ErrorCodes(), c.errors);
  }
}

// A value is tested before the object holds it: a reference marked to take its class from a code
// keyword of the object that is the reference's own keyword finds no such code (as when the code
// keyword is given later) and then no object of the class its definition names.
TEST(InputChecks, AReferenceIsTestedBeforeItsObjectHoldsIt) {
  QuietLog log;
  const std::string defs = log.Scratch().File("self.csv");
  WriteBytes(defs,
             ",1,1,THING,-6666,-6666,,\n"
             ",2,1,SELF,3,NC,SELF,K,-6666,-6666,-6666,-6666,,\n"
             ",2,2,SELVES,6,NC,SELVES,K,-6666,-6666,-6666,-6666,,\n");
  Loaded l = LoadText(log, "\"A\" = THING\n   ..\n\"B\" = THING\n   SELF = \"A\"\n   SELVES = ( \"A\" )\n   ..\n", defs);
  EXPECT_EQ(l.ErrorCodes(), (std::vector<std::string>{"4:-13", "4:-7", "5:-13", "5:-7"}));
}

TEST(InputChecks, ResolutionPassPointsAtTheLastOfSeveralNamesakes) {
  QuietLog log;
  Loaded l = LoadText(log, kGeneral +
                               "\"R\" = ROOM\n   AREA = 1\n   ..\n"                                   // 1
                               "\"R\" = ROOM\n   AREA = 2\n   ..\n"                                   // 2
                               "\"S0\" = SYSTEM\n   MAIN-ROOM = \"R\"\n   SERVES = ( \"R\" )\n   ..\n"  // 3
                               "\"S1\" = SYSTEM\n   MAIN-ROOM = \"R\"\n   ROOM = SYSTEM\n   TARGET = \"S0\"\n"
                               "   TARGETS = ( \"S0\" )\n   ..\n");                                     // 4
  ASSERT_FALSE(l.stopped) << l.stopText;
  const BOC& s = *l.store;
  EXPECT_EQ(s.Vrefid(3, "MAIN-ROOM"), 2);
  EXPECT_EQ(s.Vlrefid(3, "SERVES"), (std::vector<int>{1, 2}));  // both namesakes
  EXPECT_EQ(s.Vrefid(4, "TARGET"), 3);                             // class from the code keyword ROOM
  EXPECT_EQ(s.Vlrefid(4, "TARGETS"), (std::vector<int>{3}));
  // On reading, the first namesake is the one found.
  KeywordValue v;
  v.Init(REF, "\"R\"");
  BOC& store = *l.store;
  const Objeto& system = *store.ClassByName("SYSTEM");
  store.ComKey(store.Object(3), v, 0, system.number - 1, system.DefinitionsOf("MAIN-ROOM").front());
  EXPECT_EQ(v.RefIndex(), 1);
  // Codes point at their last position after loading.
  EXPECT_EQ(s.Value(0, "MODE").CodeIndex(), 1);
  EXPECT_EQ(s.Value(4, "ROOM").CodeIndex(), 2);
}

// The resolution pass visits, in the objects just read, only the slots their reading found to
// need it, and leaves a reference found on reading as it is where no two objects share a class
// and name: what it leaves is what the pass over every value of every object (the public
// CODREFid, which a second time changes no code or reference) leaves, with namesakes given
// before and after the reference, a keyword defined twice, repeated code texts, a reference whose
// class a code gives, and lists.
TEST(InputChecks, ResolutionOfObjectsJustReadIsThePassOverEveryValue) {
  const char* const defs =
      ",1,1,THING,-6666,-6666,,\n"
      ",2,1,KIND,4,A,,,-6666,-6666,-6666,-6666,,\n"
      ",3,1,A,\n,3,2,B,\n,3,3,A,\n"
      ",2,2,LINK,3,NC,THING,-,-6666,-6666,-6666,-6666,,\n"
      ",2,3,LINK,3,NC,THING,-,-6666,-6666,-6666,-6666,,\n"
      ",2,4,LINKS,6,NC,THING,-,-6666,-6666,-6666,-6666,,\n"
      ",2,5,MODE,4,X,,,-6666,-6666,-6666,-6666,,\n"
      ",3,1,X,\n,3,2,Y,\n"
      ",2,6,OTHER,3,NC,THING,-,-6666,-6666,-6666,-6666,,\n";
  struct Case {
    const char* what;
    std::string text;
    int object;
    const char* keyword;
    int refIndex;
  };
  const std::string t1 = "\"T1\" = THING\n   MODE = Y\n   ..\n";
  const Case cases[] = {
      {"no namesakes", t1 + "\"T2\" = THING\n   OTHER = \"T1\"\n   ..\n", 1, "OTHER", 0},
      {"a namesake after the reference",
       t1 + "\"T2\" = THING\n   OTHER = \"T1\"\n   KIND = A\n   LINKS = ( \"T1\" )\n   ..\n" + t1, 1, "OTHER", 2},
      {"a namesake before the reference", t1 + t1 + "\"T2\" = THING\n   OTHER = \"T1\"\n   ..\n", 2, "OTHER", 1},
      {"namesakes of another name", t1 + "\"T2\" = THING\n   OTHER = \"T1\"\n   ..\n\"T2\" = THING\n   ..\n", 1,
       "OTHER", 0},
      {"a keyword defined twice, given twice",
       t1 + "\"T2\" = THING\n   LINK = \"T1\"\n   LINK = \"T1\"\n   ..\n" + t1, 1, "LINK", 2},
      {"a keyword defined twice, no namesakes", t1 + "\"T2\" = THING\n   LINK = \"T1\"\n   ..\n", 1, "LINK", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QuietLog log;
    const std::string path = log.Scratch().File("resolve.csv");
    WriteBytes(path, defs);
    Loaded l = LoadText(log, c.text, path);
    ASSERT_FALSE(l.stopped) << l.stopText << l.Errors();
    BOC& s = *l.store;
    EXPECT_EQ(s.Value(c.object, c.keyword).RefIndex(), c.refIndex);
    // Every code and reference position, and every list's positions, as loaded.
    using Positions = std::vector<std::pair<std::string, std::vector<int>>>;
    const auto positions = [&s] {
      Positions out;
      for (int i = 0; i < s.ObjectCount(); ++i) {
        s.Object(i).ForEachByName([&](const std::string& keyword, const KeywordValue& v) {
          out.emplace_back(std::to_string(i) + " " + keyword + " " + std::to_string(v.RefIndex()) + " " +
                               std::to_string(v.CodeIndex()),
                           v.RefIndices());
        });
      }
      return out;
    };
    const Positions loaded = positions();
    s.CODREFid();
    // The second pass appends a list's positions again.
    Positions expected = loaded;
    for (auto& [what, list] : expected) {
      const std::vector<int> once = list;
      list.insert(list.end(), once.begin(), once.end());
    }
    EXPECT_EQ(positions(), expected);
  }
}

TEST(InputChecks, RepeatedCodeTextResolvesToItsLastPosition) {
  QuietLog log;
  const std::string defs = log.Scratch().File("checks.csv");
  WriteBytes(defs, kCheckDefs);
  Loaded l = LoadText(log, "\"T\" = THING\n   TWICE = A\n   ..\n", defs);
  ASSERT_FALSE(l.stopped) << l.stopText;
  EXPECT_EQ(l.store->Value(0, "TWICE").CodeIndex(), 3);
  EXPECT_EQ(l.store->Vcodid(0, "TWICE"), 1);  // the number the file gives its first code A
}

// Objects of a class mostly repeat their values: a value read again from the same text in the
// same slot is the value read before, and every line whose reading records something records it
// again, also where the line before it read the same text.
TEST(InputChecks, ATextReadAgainInItsSlotIsTheSameValueAndKeepsItsDiagnostics) {
  QuietLog log;
  const std::string defs = log.Scratch().File("checks.csv");
  WriteBytes(defs, kCheckDefs);
  std::string text;
  for (const char* name : {"T1", "T2", "T3"}) {
    text += std::string("\"") + name +
            "\" = THING\n   RATE = 0\n   OPEN = 0,18\n   TWICE = A\n   BARE = X\n   SERIES = ( 2, 3 )\n"
            "   NEAR = 4\n   ..\n";
  }
  Loaded l = LoadText(log, text, defs);
  const BOCERROR& d = l.store->Diagnostics();
  // BARE has no codes and NEAR's limits leave no room: errors on each of their lines (from 1);
  // RATE's warning and OPEN's number text on each of theirs (from 0).
  EXPECT_EQ(l.ErrorCodes(), (std::vector<std::string>{"5:-6", "7:-5", "13:-6", "15:-5", "21:-6", "23:-5"}));
  std::vector<int> limitLines, numberTextLines;
  for (const Swarn& w : d.warnings) (w.message == "Number text not read whole" ? numberTextLines : limitLines).push_back(w.line);
  EXPECT_EQ(limitLines, (std::vector<int>{1, 9, 17}));
  EXPECT_EQ(numberTextLines, (std::vector<int>{2, 10, 18}));

  // Without the errors the load goes on: every object holds what the first one does.
  for (const std::string line : {"   BARE = X\n", "   NEAR = 4\n"}) {
    for (size_t at = 0; (at = text.find(line)) != std::string::npos;) text.erase(at, line.size());
  }
  Loaded q = LoadText(log, text, defs);
  ASSERT_FALSE(q.stopped) << q.stopText;
  const BOC& s = *q.store;
  for (int i = 1; i < 3; ++i) {
    SCOPED_TRACE(i);
    for (const char* keyword : {"RATE", "OPEN", "TWICE", "SERIES"}) {
      const KeywordValue& first = s.Value(0, keyword);
      const KeywordValue& again = s.Value(i, keyword);
      EXPECT_EQ(again.Text(), first.Text()) << keyword;
      EXPECT_EQ(again.id, first.id) << keyword;
      EXPECT_EQ(again.Number(), first.Number()) << keyword;
      EXPECT_EQ(std::vector<double>(again.Numbers().begin(), again.Numbers().end()),
                std::vector<double>(first.Numbers().begin(), first.Numbers().end()));
    }
    EXPECT_EQ(s.Value(i, "TWICE").CodeIndex(), 3);  // resolved to the last A, as the first one is
    EXPECT_EQ(s.Vnum(i, "OPEN"), 0);
  }
}

// A slot's values take turns among a few texts, more of them than the reader keeps: each object
// holds the value of its own text.
TEST(InputChecks, ValuesTakingTurnsAreEachTheirOwnText) {
  QuietLog log;
  const std::string defs = log.Scratch().File("checks.csv");
  WriteBytes(defs, kCheckDefs);
  const std::vector<std::string> texts = {"1", "2.5", "3", "1", "4", "5", "6", "2.5", "1", "6", "3", "2.5"};
  const std::vector<std::string> codes = {"A", "B", "A", "B", "B", "A", "A", "B", "A", "B", "A", "B"};
  std::string text;
  for (size_t i = 0; i < texts.size(); ++i) {
    text += "\"T" + std::to_string(i) + "\" = THING\n   OPEN = " + texts[i] + "\n   TWICE = " + codes[i] + "\n   ..\n";
  }
  Loaded l = LoadText(log, text, defs);
  ASSERT_FALSE(l.stopped) << l.stopText;
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(i);
    const int at = static_cast<int>(i);
    EXPECT_EQ(l.store->Vtext(at, "OPEN"), texts[i]);
    EXPECT_EQ(l.store->Vnum(at, "OPEN"), std::stod(texts[i]));
    EXPECT_EQ(l.store->Value(at, "TWICE").CodeIndex(), codes[i] == "A" ? 3 : 2);
  }
}

// A reference is found among the objects read before it: the same name that found nothing finds
// the object once it is read, and one found stays found.
TEST(InputChecks, AReferenceReadAgainIsLookedUpAgainUntilFound) {
  QuietLog log;
  Loaded l = LoadText(log, kGeneral +
                               "\"S0\" = SYSTEM\n   MAIN-ROOM = \"R\"\n   ..\n"   // line 5: no R yet
                               "\"S1\" = SYSTEM\n   MAIN-ROOM = \"R\"\n   ..\n"   // line 8: no R yet
                               "\"R\" = ROOM\n   AREA = 1\n   ..\n"
                               "\"S2\" = SYSTEM\n   MAIN-ROOM = \"R\"\n   ..\n"   // line 14: found
                               "\"S3\" = SYSTEM\n   MAIN-ROOM = \"R\"\n   ..\n");  // line 17: found
  EXPECT_EQ(l.ErrorCodes(), (std::vector<std::string>{"5:-7", "8:-7"}));
  Loaded found = LoadText(log, kGeneral + "\"R\" = ROOM\n   AREA = 1\n   ..\n"
                                          "\"S2\" = SYSTEM\n   MAIN-ROOM = \"R\"\n   ..\n"
                                          "\"S3\" = SYSTEM\n   MAIN-ROOM = \"R\"\n   ..\n");
  ASSERT_FALSE(found.stopped) << found.stopText;
  EXPECT_EQ(found.store->Vrefid(2, "MAIN-ROOM"), 1);
  EXPECT_EQ(found.store->Vrefid(3, "MAIN-ROOM"), 1);
}

// A class whose number is another class's position: its objects are bound to the layout of the
// class their number names once read, their values held anew, and every object still reads its
// own values.
TEST(InputChecks, ObjectsOfAClassNumberedAsAnotherReadTheirRepeatedValues) {
  QuietLog log;
  const std::string defs = log.Scratch().File("swapped.csv");
  WriteBytes(defs,
             ",1,2,FIRST,-6666,-6666,,\n"
             ",2,1,SIZE,1,0,-6666,-6666,-6666,-6666,-6666,-6666,,\n"
             ",1,1,SECOND,-6666,-6666,,\n"
             ",2,1,SIZE,1,0,-6666,-6666,-6666,-6666,-6666,-6666,,\n");
  Loaded l = LoadText(log, "\"A\" = FIRST\n   SIZE = 7\n   ..\n\"B\" = FIRST\n   SIZE = 7\n   ..\n"
                           "\"C\" = FIRST\n   SIZE = 7\n   ..\n", defs);
  ASSERT_FALSE(l.stopped) << l.stopText;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(l.store->Vnum(i, "SIZE"), 7) << i;
}

TEST(InputChecks, RequiredKeywordsInDefinitionOrder) {
  QuietLog log;
  const std::string defs = log.Scratch().File("checks.csv");
  WriteBytes(defs, kCheckDefs);
  Loaded l = LoadText(log, "\"P\" = PAIR\n   OPTIONAL = 1\n   ..\n", defs);
  ASSERT_TRUE(l.stopped);
  ASSERT_EQ(l.store->Diagnostics().errors.size(), 2u);
  EXPECT_EQ(l.store->Diagnostics().errors[0].message, "       *** ERROR *** Keyword FIRST in Object [PAIR] \"P\" is required.");
  EXPECT_EQ(l.store->Diagnostics().errors[1].message, "       *** ERROR *** Keyword SECOND in Object [PAIR] \"P\" is required.");
  EXPECT_EQ(l.store->Diagnostics().errors[0].kind, 2);
  EXPECT_EQ(l.store->Diagnostics().errors[0].textByCode, 0);
}

TEST(InputChecks, DefaultsGiveEveryObjectEveryKeywordOfItsClass) {
  QuietLog log;
  Loaded l = LoadText(log, kGeneral + "\"R\" = ROOM\n   AREA = 1\n   ..\n\"S\" = SYSTEM\n   MAIN-ROOM = \"R\"\n   ..\n");
  ASSERT_FALSE(l.stopped) << l.stopText;
  const BOC& s = *l.store;
  for (int i = 0; i < s.ObjectCount(); ++i) {
    const Objeto& cls = *s.ClassByNumber(s.Object(i).classNumber);
    EXPECT_EQ(s.Object(i).KeywordCount(), cls.keywords.size()) << s.Object(i).name;
  }
  EXPECT_EQ(s.Vtext(1, "NOTE"), " ");  // NC
  EXPECT_EQ(s.Vltext(1, "TAGS"), (std::vector<std::string>{""}));  // EXP: the text " "
  EXPECT_EQ(s.Vtext(1, "TAGS"), " ");
  EXPECT_EQ(s.Vnum(1, "HEIGHT"), 3);
  EXPECT_EQ(s.Vlnum(1, "LOADS"), (std::vector<double>{0}));
  EXPECT_EQ(s.Vcod(1, "USE"), "OFFICE");
  EXPECT_EQ(s.Vlref(2, "SERVES"), (std::vector<std::string>{"none"}));
  EXPECT_TRUE(s.Vlrefid(2, "SERVES").empty());
  // Values read from the input carry their keyword's number; defaults keep -1111.
  EXPECT_EQ(s.Value(1, "AREA").id, 1);
  EXPECT_EQ(s.Value(1, "HEIGHT").id, -1111);
  EXPECT_EQ(s.Value(2, "MAIN-ROOM").RefIndex(), 1);
}

TEST(InputChecks, FillIdCompletesAnObjectAppendedInCode) {
  QuietLog log;
  Loaded l = LoadText(log, kGeneral + "\"R\" = ROOM\n   AREA = 1\n   ..\n");
  ASSERT_FALSE(l.stopped);
  BObject extra;
  extra.name = "Added";
  extra.classNumber = 1;
  extra.SetClassName("GENERAL");
  KeywordValue mode;
  mode.Init(COD, "MIXED-MODE");
  extra.Set("MODE", mode);
  const int at = l.store->AddObject(extra);
  l.store->FillId(at);
  EXPECT_EQ(l.store->Vtext(at, "TITLE"), "REQ");  // a missing required keyword gets the text REQ
  EXPECT_EQ(l.store->Vtext(at, "INTERFACE-VERSION"), "\"v-test\"");
  EXPECT_EQ(l.store->Vcod(at, "MODE"), "MIXED-MODE");  // held keywords are never changed
  EXPECT_EQ(l.store->Value(at, "TITLE").id, -1111);
  RunStop stop = ExpectStop([&] { l.store->FillId(at + 1); });
  EXPECT_EQ(std::string(stop.what()), "Object position 3 is outside the store of 3 objects (keyword )\n");
}

TEST(InputChecks, ProgressMarksForEvery41Objects) {
  // The default pass marks after each 41st object; the resolution pass tests its count after
  // each keyword, so its mark needs a 42nd object.
  const std::pair<int, const char*> cases[] = {
      {41, "    Adding Objects.... OK\n\n    Assigning Default values to keywords.... OK\n\n    Checking Code Keywords... OK\n"},
      {42, "    Adding Objects.... OK\n\n    Assigning Default values to keywords.... OK\n\n    Checking Code Keywords.... OK\n"},
      {82, "    Adding Objects..... OK\n\n    Assigning Default values to keywords..... OK\n\n    Checking Code Keywords.... OK\n"},
  };
  for (const auto& [objects, expected] : cases) {
    QuietLog log;
    std::string text = kGeneral;
    for (int i = 1; i < objects; ++i) text += "\"R" + std::to_string(i) + "\" = ROOM\n   AREA = 10\n   ..\n";
    Loaded l = LoadText(log, text);
    ASSERT_FALSE(l.stopped);
    EXPECT_NE(LogText().find(expected), std::string::npos) << objects << " objects:\n" << LogText();
  }
}

}  // namespace
