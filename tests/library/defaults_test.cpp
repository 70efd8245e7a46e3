/*
 * Checks how a PROJECTDefaults set is filled from small library files and what it answers when
 * asked by name or by number. Most tests write their lines to a scratch file, load them with Init
 * and compare Value (a number), Vint (the same as an integer) and TValue (a text). Numbers and
 * texts are kept apart, and a lookup that finds nothing answers -5555, or "-5555" as a text. Later
 * tests cover the integrity verdict, the count of failed name lookups, the stop on an unopenable
 * path and the debug listing.
 */
#include "library/PROJECTLibraryDef.h"

#include <gtest/gtest.h>

#include <string>

#include "core/runlog.h"
#include "library/qund5.h"
#include "library_test_support.h"

using library_testing::WithSecrets;
using testing_support::ExpectStop;
using testing_support::WriteBytes;

namespace {

class Defaults : public WithSecrets {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = log_.Scratch().File(name);
    WriteBytes(path, bytes);
    return path;
  }
  // The file gets no integrity trailer, so sets made here serve for checking values, not
  // IsOriginal.
  PROJECTDefaults Loaded(const std::string& bytes) {
    PROJECTDefaults set;
    set.Init(Write("VARNlibraryDef.lib", bytes));
    return set;
  }
};

TEST_F(Defaults, RecordsNumbersAndTexts) {
  const PROJECTDefaults set = Loaded(
      "$ comment: 1 0 COMMENTED 9\r\n"
      "1 0 D008 0.0864\r\n"
      "1\t1  \t dExp   -2.5e-3 trailing words\r\n"
      "1 2 dPlus +7\r\n"
      "2 0 dNOT_INSUL_TYPE \"Factory insulated\"\r\n"
      "2 1 dSpaced \"two   words\"  after words\"\n"
      "2 2 dEmpty \"\"\n"
      "2 3 dLoneQuote \" opens\"\n"
      "3 4 dKindThree 5\n"
      "1 3 dNearly3 2.9999\n"
      " $ 1 9 dIndented 1\n");
  struct Number {
    const char* name;
    double value;
  };
  // Names match by case, so d008 does not find D008. A name loaded as a text, or on a line of kind
  // 3, has no number.
  for (const Number& n : {Number{"D008", 0.0864}, {"dExp", -2.5e-3}, {"dPlus", 7}, {"dNearly3", 2.9999},
                          {"COMMENTED", -5555}, {"dKindThree", -5555}, {"dNOT_INSUL_TYPE", -5555}, {"d008", -5555}})
    EXPECT_EQ(set.Value(n.name), n.value) << n.name;
  struct Text {
    const char* name;
    const char* value;
  };
  // A text ends at the first closing quote, so the words after dSpaced's are dropped, and its run
  // of three blanks comes back as one.
  for (const Text& t : {Text{"dNOT_INSUL_TYPE", "Factory insulated"}, {"dSpaced", "two words"}, {"dEmpty", ""},
                        {"dLoneQuote", " opens"}, {"D008", "-5555"}, {"missing", "-5555"}})
    EXPECT_EQ(set.TValue(t.name), t.value) << t.name;
  // Vint cuts toward zero rather than rounding: 2.9999 gives 2 and -0.0025 gives 0.
  EXPECT_EQ(set.Vint("dNearly3"), 2);
  EXPECT_EQ(set.Vint("dExp"), 0);
  EXPECT_EQ(set.Vint("missing"), -5555);
  EXPECT_EQ(set.Value(1), -2.5e-3);
  EXPECT_EQ(set.Vint(3), 2);
  EXPECT_EQ(set.TValue(1), "two words");
  // The last number loaded is 3. Had the indented comment loaded as number 9, the gap before it
  // would have been filled and 4 would answer 1.
  EXPECT_EQ(set.Value(4), -5555);
  EXPECT_EQ(set.Value(-1), -5555);
  EXPECT_EQ(set.TValue(4), "-5555");
}

TEST_F(Defaults, NumbersReadAsStreamInputReadsThem) {
  struct Form {
    const char* text;
    double value;
  };
  const Form forms[] = {{"5.", 5},      {"-.5", -0.5}, {"+.5e1", 5},   {"1E2", 100},  {"1e", 1},
                        {"1e+x", 1},    {"2.5e-1m", 0.25}, {"007", 7}, {"-0", 0},     {"1,5", 1}};
  std::string file;
  for (size_t i = 0; i < std::size(forms); ++i)
    file += "1 " + std::to_string(i) + " N" + std::to_string(i) + " " + forms[i].text + "\n";
  // All five lines claim number 10, so a single one read by mistake would show in the lookup by
  // number as well as under its name.
  file += "1 10 Dot .\n1 10 Sign -\n1 10 Inf inf\n1 10 Nan nan\n1 10 Hex x10\n";
  const PROJECTDefaults set = Loaded(file);
  for (size_t i = 0; i < std::size(forms); ++i)
    EXPECT_EQ(set.Value("N" + std::to_string(i)), forms[i].value) << forms[i].text;
  for (const char* unreadable : {"Dot", "Sign", "Inf", "Nan", "Hex"}) EXPECT_EQ(set.Value(unreadable), -5555) << unreadable;
  EXPECT_EQ(set.Value(10), -5555);
}

TEST_F(Defaults, GapsDuplicatesAndSharedNames) {
  const PROJECTDefaults set = Loaded(
      "1 1 One 10\n"
      "1 3 Three 30\n"        // positions 0, 1: 10; positions 2, 3: 30
      "1 5 First 50\n"
      "1 6 First 60\n"        // a repeated name keeps its first number
      "1 7 Early 70\n"
      "1 7 Late 71\n"         // a repeated number keeps the later value for both names
      "1 8 Both 8.5\n"
      "2 0 Both \"text\"\n"   // numbers and texts live apart
      "1 -1 Negative 99\n");
  EXPECT_EQ(set.Value("One"), 10);
  EXPECT_EQ(set.Value("Three"), 30);
  // No line has number 0; a gap takes the value of the next number loaded after it, here number 1.
  EXPECT_EQ(set.Value(0), 10);
  EXPECT_EQ(set.Value(2), 30);
  EXPECT_EQ(set.Value("First"), 50);
  // The second First is still stored under its own number; only the name stays with number 5.
  EXPECT_EQ(set.Value(6), 60);
  // A name leads to a number, not to a value of its own, so Early sees what Late wrote at 7.
  EXPECT_EQ(set.Value("Early"), 71);
  EXPECT_EQ(set.Value("Late"), 71);
  EXPECT_EQ(set.Value("Both"), 8.5);
  EXPECT_EQ(set.TValue("Both"), "text");
  EXPECT_EQ(set.Value("Negative"), -5555);
}

TEST_F(Defaults, LinesTheFormatDoesNotForeseeLoadNothing) {
  const PROJECTDefaults set = Loaded(
      "1 0 Kept 1\n"
      "\n"
      "   \t \n"
      "x 1 Kept 2\n"                  // head not an integer
      "1 0\n"                         // no name
      "1 0 Kept\n"                    // no value
      "1 0 Kept abc\n"                // unreadable number
      "1 0 Kept 1e999\n"              // out of range
      "2 0 Kept \"never closed\n"     // text ends before its quote
      "1 2147483647 Huge 5\n"         // beyond any numbering of the file
      "1 99999999999 Kept 3\n"
      "1 1 Next 4\n");
  EXPECT_EQ(set.Value("Kept"), 1);
  // Asked by number too, because a repeated name keeps its first number and could hide a line
  // stored elsewhere.
  EXPECT_EQ(set.Value(0), 1);
  EXPECT_EQ(set.Value("Next"), 4);
  EXPECT_EQ(set.TValue("Kept"), "-5555");
  EXPECT_EQ(set.Value("Huge"), -5555);
  // Number 1 is the last one loaded. Had the huge number been accepted, the gap up to it would
  // have been filled with 5.
  EXPECT_EQ(set.Value(2), -5555);
}

TEST_F(Defaults, IntegrityClearAndMissingLookups) {
  const std::string path = Write("VARNlibraryDef.lib", "1 0 A 1\n2 0 T \"t\"\n");
  PROJECTDefaults plain;
  plain.Init(path);
  EXPECT_FALSE(plain.IsOriginal());
  // Adds the trailer to the same file, so the next Init of this path finds one that passes.
  QUND5().flibprotect(path.c_str(), Secret(secret_entry::kIntegrityChain));
  PROJECTDefaults set;
  EXPECT_FALSE(set.IsOriginal());
  set.Init(path, 7);
  EXPECT_TRUE(set.IsOriginal());
  EXPECT_EQ(set.Value("A"), 1);
  EXPECT_EQ(set.MissingLookups(), 0);
  set.Value("Absent");
  // A is a number, so asking for it as a text counts as a miss.
  set.TValue("A");
  set.Vint("Absent");
  set.Value(5);  // by number: not a name lookup
  EXPECT_EQ(set.MissingLookups(), 3);
  // Three misses but two names: Absent is listed once, and the order is by name, not by first
  // asking.
  EXPECT_EQ(set.MissingNames(), (std::vector<std::string>{"A", "Absent"}));
  set.Clear();
  // Clear drops the values but keeps the verdict of the last load.
  EXPECT_TRUE(set.IsOriginal());
  EXPECT_EQ(set.Value("A"), -5555);
  EXPECT_EQ(set.TValue("T"), "-5555");
  // Init adds to what the set holds.
  set.Init(Write("more.lib", "1 0 B 2\n"));
  set.Init(Write("again.lib", "1 1 C 3\n"));
  EXPECT_EQ(set.Value("B"), 2);
  EXPECT_EQ(set.Value("C"), 3);
}

TEST_F(Defaults, MissingFileOrFolderEndsTheRunThroughAssure) {
  // A folder in place of the file is no library either: it must not load as an empty one.
  for (const std::string& missing : {log_.Scratch().File("absent.lib"), log_.Scratch().Path().string()}) {
    PROJECTDefaults set;
    // The log is compared whole, so the second path must not find the first one's message in it.
    ResetLogForTesting();
    const RunStop stop = ExpectStop([&] { set.Init(missing); });
    EXPECT_EQ(LogText(), "Could not open file " + missing + "\n");
    EXPECT_EQ(stop.status(), 1);
  }
}

TEST_F(Defaults, DebugListingInNameOrder) {
  const PROJECTDefaults set = Loaded("1 0 b 2.5\n1 1 a 1\n2 0 t \"x y\"\n");
  ::testing::internal::CaptureStdout();
  (set.TEST)();  // parenthesised: GoogleTest defines a TEST macro
  // a is listed before b although b has the lower number, 0.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "Inicio de Test PROJECTDefaults\na 1\nb 2.5\nt x y\nFin de Test PROJECTDefaults\n");
}

}  // namespace
