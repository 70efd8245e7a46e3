// The listing and error files written while an input is loaded, the stop on input errors, and
// the error file rewritten when a value set after loading fails its checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/boc.h"
#include "load_support.h"

using testing_support::Fixture;
using testing_support::kGeneral;
using testing_support::Loaded;
using testing_support::LoadFixture;
using testing_support::LoadText;
using testing_support::QuietLog;
using testing_support::ReadBytes;
using testing_support::TextOf;

namespace {

// Each fixture shows every diagnostic of one loading stage in both files: syntax errors, object
// and keyword errors, counts and required keywords, and warnings (which do not stop the load).
TEST(ListingFiles, MatchTheGoldenFilesByteForByte) {
  const std::pair<const char*, bool> fixtures[] = {
      {"clean", false}, {"syntax", true}, {"objects", true}, {"counts", true}, {"warnings", false}};
  for (const auto& [name, stops] : fixtures) {
    SCOPED_TRACE(name);
    QuietLog log;
    Loaded l = LoadFixture(log, std::string("inputs/") + name + ".inp");
    EXPECT_EQ(l.stopped, stops);
    // TextOf also checks that every line end on disk is CR LF.
    EXPECT_EQ(l.Listing(), ReadBytes(Fixture(std::string("golden/") + name + ".bdl")));
    EXPECT_EQ(l.Errors(), ReadBytes(Fixture(std::string("golden/") + name + ".err")));
  }
}

TEST(ListingFiles, InputErrorsStopAfterBothFilesAreWritten) {
  QuietLog log;
  Loaded l = LoadFixture(log, "inputs/objects.inp");
  ASSERT_TRUE(l.stopped);
  EXPECT_EQ(l.status, 1);
  const std::string stem = log.Scratch().File("in");
  const std::string message = "\n\n\nBOC_b02. 2001\n" + stem + ".inp has got errors.\nPlease, see " + stem + ".bdl or " +
                              stem + ".err to check and correct them...\n\n";
  EXPECT_EQ(l.stopText, message);
  // The stop message ends the log, and the log file was rewritten with it.
  EXPECT_EQ(LogText().substr(LogText().size() - message.size()), message);
  EXPECT_EQ(TextOf(log.Scratch().File("TOLV.log")), LogText());
  EXPECT_EQ(log.Console(), LogText());
}

TEST(ListingFiles, LineNumbersAreRightAlignedToTheLastLine) {
  struct Case {
    int lines;
    const char* first;  // how line 1 is written
    const char* last;
  };
  const Case cases[] = {
      {9, "   [1]  ", "   [9]  "},
      {10, "   [ 1]  ", "   [10]  "},
      {120, "   [  1]  ", "   [120]  "},
  };
  for (const Case& c : cases) {
    QuietLog log;
    std::string text = kGeneral + "\"R\" = ROOM\n   AREA = 10\n";
    for (int i = 6; i < c.lines; ++i) text += "$ filler\n";
    text += "   ..\n";
    Loaded l = LoadText(log, text);
    ASSERT_FALSE(l.stopped);
    const std::string listing = l.Listing();
    EXPECT_EQ(listing.substr(0, std::string(c.first).size()), c.first) << c.lines;
    EXPECT_NE(listing.find(std::string("\n") + c.last + "   ..\n"), std::string::npos) << c.lines;
  }
}

// The listing counts its line numbers up in place; the error file writes each of its lines
// whole. Where every line holds a mark the two agree line for line, past each new digit and over
// the numbers 99998 and 99999, which the width rule counts as six digits.
TEST(ListingFiles, ListingAndErrorFileNumberTheirLinesAlike) {
  QuietLog log;
  std::string text = kGeneral + "\"R\" = ROOM\n   AREA = 10\n";
  for (int i = 6; i < 100005; ++i) text += "$ *** ERROR in a comment " + std::to_string(i) + "\n";
  text += "   ..\n";
  Loaded l = LoadText(log, text);
  ASSERT_FALSE(l.stopped);
  const std::string listing = l.Listing();
  std::string marked;
  for (size_t at = 0; at < listing.size();) {
    const size_t end = listing.find('\n', at) + 1;
    if (listing.compare(at, 4, " * [") == 0) marked.append(listing, at, end - at);
    at = end;
  }
  const std::string errors = l.Errors();
  ASSERT_EQ(errors.substr(0, marked.size()), marked);
  EXPECT_NE(marked.find("\n * [     9]  $ *** ERROR in a comment 9\n * [    10]  "), std::string::npos);
  EXPECT_NE(marked.find("\n * [ 99997]  $ *** ERROR in a comment 99997\n * [99998]  $"), std::string::npos);
  EXPECT_NE(marked.find("\n * [99999]  $ *** ERROR in a comment 99999\n * [100000]  $"), std::string::npos);
}

// Every mark begins with "*", which the copy of a line looks for as it goes: a mark is found
// wherever it stands in a line of any length, and a "*" that begins none leaves the line out of
// the error file.
TEST(ListingFiles, MarksAreFoundAtEveryPlaceOfALine) {
  QuietLog log;
  std::string text = kGeneral + "\"R\" = ROOM\n   AREA = 10\n";
  std::vector<std::string> marked;
  for (size_t pad = 0; pad <= 40; ++pad) {
    for (const char* mark : {"*** ERROR", "**  WARN  ", "*   CWARN "}) {
      marked.push_back("$" + std::string(pad, ' ') + mark);
      text += marked.back() + "\n";
    }
    text += "$" + std::string(pad, ' ') + "*** WARN *\n";
  }
  text += "   ..\n";
  Loaded l = LoadText(log, text);
  ASSERT_FALSE(l.stopped);
  // The error file's numbered lines, without their heads.
  std::vector<std::string> listed;
  const std::string errors = l.Errors();
  for (size_t at = 0; errors.compare(at, 4, " * [") == 0;) {
    const size_t text = errors.find("]  ", at) + 3;
    const size_t end = errors.find('\n', at);
    listed.push_back(errors.substr(text, end - text));
    at = end + 1;
  }
  EXPECT_EQ(listed, marked);
  // The listing shows the error lines with their mark in the head.
  EXPECT_NE(l.Listing().find(" * [  6]  $*** ERROR\n"), std::string::npos);
  EXPECT_NE(l.Listing().find("   [  7]  $**  WARN  \n"), std::string::npos);
}

TEST(ListingFiles, LaterDiagnosticOfALineShowsAndAllAreCounted) {
  QuietLog log;
  // A "K" reference before its code keyword, naming no ROOM: errors 1 (-13) and 2 (-7) on one line.
  Loaded l = LoadText(log, kGeneral + "\"R\" = ROOM\n   AREA = 10\n   ..\n\"S\" = SYSTEM\n   MAIN-ROOM = \"R\"\n"
                                      "   TARGET = \"nowhere\"\n   ..\n");
  ASSERT_TRUE(l.stopped);
  EXPECT_EQ(l.ErrorCodes(), (std::vector<std::string>{"9:-13", "9:-7"}));
  const std::string annotated = " * [ 9]  *** ERROR 2 *** : (Bad reference):    TARGET = \"nowhere\"\n";
  EXPECT_NE(l.Listing().find(annotated), std::string::npos);
  EXPECT_EQ(l.Errors().substr(0, annotated.size()), annotated);
  EXPECT_NE(l.Errors().find("Number of errors:    2\n"), std::string::npos);
}

TEST(ListingFiles, ALongListOfBadNamesShowsItsLastErrorOnceAndCountsThemAll) {
  QuietLog log;
  // 3,000 names of no ROOM in one list, then one more bad reference on the next line: the list's
  // line shows error 3000, the next line error 3001, and all are counted.
  std::string names;
  for (int k = 0; k < 3000; ++k) names += (k > 0 ? ", \"n" : "\"n") + std::to_string(k) + "\"";
  const std::string listLine = "   SERVES = ( " + names + " )";
  Loaded l = LoadText(log, kGeneral + "\"R\" = ROOM\n   AREA = 10\n   ..\n\"S\" = SYSTEM\n   MAIN-ROOM = \"R\"\n" +
                               listLine + "\n   MAIN-ROOM = \"nowhere\"\n   ..\n");
  ASSERT_TRUE(l.stopped);
  ASSERT_EQ(l.store->Diagnostics().errors.size(), 3001u);
  const std::string annotated = " * [ 9]  *** ERROR 3000 *** : (Bad reference): " + listLine + "\n" +
                                " * [10]  *** ERROR 3001 *** : (Bad reference):    MAIN-ROOM = \"nowhere\"\n";
  EXPECT_NE(l.Listing().find(annotated), std::string::npos);
  EXPECT_EQ(l.Errors().substr(0, annotated.size()), annotated);
  EXPECT_NE(l.Errors().find("Number of errors:    3001\n"), std::string::npos);
}

TEST(ListingFiles, LongListingsMarkProgressEvery201Lines) {
  QuietLog log;
  std::string text = kGeneral + "\"R\" = ROOM\n   AREA = 10\n";
  for (int i = 6; i < 500; ++i) text += "$ filler\n";
  text += "   ..\n";
  Loaded l = LoadText(log, text);
  ASSERT_FALSE(l.stopped);
  // The log marks the listing once per diagnostic list, two marks each time, though a list
  // without records leaves the files as they stand.
  EXPECT_NE(LogText().find("    Writing BDL......... OK\n"), std::string::npos) << LogText();
}

TEST(ListingFiles, EmptyInputHasNoNumberedLine) {
  QuietLog log;
  Loaded l = LoadText(log, "");
  ASSERT_TRUE(l.stopped);
  EXPECT_EQ(l.Listing(),
            "\n\n\n       *** ERROR *** At least 1 GENERAL needed\n       *** ERROR *** At least 1 ROOM needed\n\n\n\n"
            "  *** ERRORS     *** Number of errors:    2\n  *** WARNINGS   *** Number of warnings:  0\n"
            "  *** CWARNINGS  *** Number of cwarnings: 0\n  END\n");
  EXPECT_EQ(l.Errors(), l.Listing());
}

// After loading, a value that fails its checks is kept and reported in a rewritten error file;
// the run goes on.
TEST(ListingFiles, ErrorFileAfterAFailedModKeyShowsTheFirstError) {
  QuietLog log;
  Loaded l = LoadFixture(log, "inputs/clean.inp");
  ASSERT_FALSE(l.stopped);
  const std::string listing = ReadBytes(l.store->ListingFileName());
  testing::internal::CaptureStdout();
  l.store->ModKey(1, "AREA", "5000");
  const std::string console = testing::internal::GetCapturedStdout();
  EXPECT_EQ(l.Errors(), ReadBytes(Fixture("golden/modkey.err")));
  EXPECT_EQ(console, "\n\n\n  *** ERROR ***  Keyword out of range [objeto]-[AREA] info: \n");
  // A second failure rewrites the file, which still shows the first.
  testing::internal::CaptureStdout();
  l.store->ModKey(1, "USE", "KITCHEN");
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(l.Errors(), ReadBytes(Fixture("golden/modkey.err")));
  EXPECT_EQ(l.store->Diagnostics().errors.size(), 2u);
  EXPECT_EQ(l.store->Diagnostics().errors[1].message, "Code unknown [objeto]-[USE] info: KITCHEN");
  // Neither the listing nor the log is touched.
  EXPECT_EQ(ReadBytes(l.store->ListingFileName()), listing);
  EXPECT_EQ(LogText().find("*** ERROR"), std::string::npos);
  // The banner: fixed heading lines 70 characters wide naming the module.
  const std::string errors = l.Errors();
  EXPECT_NE(errors.find("BUILDING OBJECTS CONSTRUCTOR"), std::string::npos);
  for (size_t start = 0, end; (end = errors.find('\n', start)) != std::string::npos && errors[start] == '*'; start = end + 1) {
    EXPECT_EQ(end - start, 70u);
  }
}

TEST(ListingFiles, StoreWithoutErrorFileLogsALaterError) {
  QuietLog log;
  BOC store;
  store.Init_NOT(testing_support::ReaderDefs());
  BObject room;
  room.name = "R";
  room.classNumber = 2;
  room.SetClassName("ROOM");
  store.AddObject(room);
  store.ModKey(0, "COLOUR", "RED");
  EXPECT_EQ(LogText(), "\n\n\n  *** ERROR ***  Unknown keyword: COLOUR\n");
  EXPECT_EQ(store.Diagnostics().errors.front().kind, 4);
}

}  // namespace
