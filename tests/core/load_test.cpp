// Loading an input file: output names, the progress log, files that do not open, the integrity
// flag and what a loaded store holds.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/boc.h"
#include "core/runlog.h"
#include "core/textfile.h"
#include "library/qund5.h"
#include "load_support.h"

using testing_support::ExpectStop;
using testing_support::Fixture;
using testing_support::kGeneral;
using testing_support::Loaded;
using testing_support::LoadFixture;
using testing_support::LoadText;
using testing_support::QuietLog;
using testing_support::ReaderDefs;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

namespace {

const std::string kValidInput = kGeneral + "\"R\" = ROOM\n   AREA = 10\n   ..\n";

TEST(LoadInput, ListingAndErrorNamesReplaceTheLastFourCharacters) {
  const std::pair<const char*, const char*> cases[] = {{"plan.inp", "plan"}, {"plan.dat", "plan"}, {"a.in", ""}};
  for (const auto& [name, stem] : cases) {
    QuietLog log;
    // Relative names land in the working folder: work in the scratch folder.
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(log.Scratch().Path());
    Loaded l = LoadText(log, kValidInput, std::filesystem::absolute(ReaderDefs()).string(), name);
    BOC relative;
    relative.Init(name, ReaderDefs());
    std::filesystem::current_path(cwd);
    ASSERT_FALSE(l.stopped) << l.stopText;
    EXPECT_EQ(relative.ListingFileName(), std::string(stem) + ".bdl");
    EXPECT_EQ(relative.ErrorFileName(), std::string(stem) + ".err");
    EXPECT_EQ(relative.InputPath(), name);
    EXPECT_TRUE(std::filesystem::exists(log.Scratch().File(std::string(stem) + ".bdl")));
    EXPECT_TRUE(std::filesystem::exists(log.Scratch().File(std::string(stem) + ".err")));
  }
}

TEST(LoadInput, InputNameTooShortForItsOutputNamesStops) {
  QuietLog log;
  BOC store;
  RunStop stop = ExpectStop([&] { store.Init("a.i", ReaderDefs()); });
  EXPECT_EQ(stop.status(), 1);
  EXPECT_NE(std::string(stop.what()).find("ERROR: The input file name \"a.i\" is too short"), std::string::npos);
  EXPECT_NE(ReadBytes(log.Scratch().File("TOLV.log")).find("\"a.i\""), std::string::npos);
  EXPECT_EQ(store.ErrorFileName(), "");
}

TEST(LoadInput, ProgressOfAValidLoad) {
  QuietLog log;
  Loaded l = LoadText(log, kValidInput);
  ASSERT_FALSE(l.stopped);
  EXPECT_EQ(LogText(),
            "\n  Initializing Matrix... OK\n"
            "  Reading Input file... OK\n"
            "  Processing Input file...\n"
            "    Adding Objects... OK\n"
            "\n    Assigning Default values to keywords... OK\n"
            "\n    Checking Code Keywords... OK\n"
            "    Writing BDL... OK\n"
            "  OK!\n");
  EXPECT_EQ(log.Console(), LogText());
}

TEST(LoadInput, FilesThatDoNotOpenStopThroughTheOpenGuard) {
  // A missing file, and a folder in place of a file, whether input or definition file: the
  // "Could not open file" stop, at the end of the log file, with no listing or error file.
  QuietLog log;
  const std::string folder = log.Scratch().File("a-folder.inp");
  std::filesystem::create_directories(folder);
  const std::string input = log.Scratch().File("in.inp");
  WriteBytes(input, kValidInput);
  struct Case {
    std::string input, definitions, unopened, stage;
  };
  const Case cases[] = {
      {log.Scratch().File("missing.inp"), ReaderDefs(), log.Scratch().File("missing.inp"), "  Reading Input file..."},
      {folder, ReaderDefs(), folder, "  Reading Input file..."},
      {input, log.Scratch().File("no.csv"), log.Scratch().File("no.csv"), ""},
      {input, log.Scratch().Path().string(), log.Scratch().Path().string(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input + " with " + c.definitions);
    ResetLogForTesting();
    SetFileLog(log.Scratch().File("TOLV.log"));
    BOC store;
    RunStop stop = ExpectStop([&] { store.Init(c.input, c.definitions); });
    EXPECT_EQ(stop.status(), 1);
    const std::string end = c.stage + (c.stage.empty() ? "" : "\n") + "Could not open file " + c.unopened + "\n";
    EXPECT_TRUE(LogText().ends_with(end)) << LogText();
    EXPECT_TRUE(ReadBytes(log.Scratch().File("TOLV.log")).ends_with(ToCrLf(end)));
    for (const char* written : {"a-folder.bdl", "a-folder.err", "in.bdl", "in.err", "missing.bdl", "missing.err"})
      EXPECT_FALSE(std::filesystem::exists(log.Scratch().File(written))) << written;
  }
}

TEST(LoadInput, StoreHoldsClassesFlagLinesAndSourceLines) {
  QuietLog log;
  Loaded l = LoadText(log, kGeneral + "$ before\n\"R\" = ROOM   $ header\n   AREA = 10\n\n   LOADS = ( 1,\n     2 )\n"
                                      "$ inside\n   ..\n");
  ASSERT_FALSE(l.stopped);
  const BOC& s = *l.store;
  ASSERT_EQ(s.Classes().size(), 3u);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(s.ClassByNumber(n)->number, n);
  QUND5 integrity;
  integrity.Init();
  EXPECT_EQ(s.IsOriginal(), integrity.flibcheck(ReaderDefs().c_str()));
  ASSERT_EQ(s.Lines().size(), 11u);
  // The object keeps its header line and every line after it up to its end line.
  const SourceLines& source = s.Object(1).sourceLines;
  ASSERT_EQ(source.size(), 6u);
  for (size_t k = 0; k < source.size(); ++k) {
    const SLINE copy = source[k];
    const SLINE& line = s.Lines()[k + 4];
    EXPECT_EQ(copy.Raw(), line.Raw());
    EXPECT_EQ(copy.Listing(), line.Listing());
    EXPECT_EQ(copy.Content(), line.Content());
    EXPECT_EQ(copy.kind, line.kind);
    EXPECT_EQ(copy.status, line.status);
    EXPECT_EQ(copy.ObjectName(), line.ObjectName());
    EXPECT_EQ(copy.ClassName(), line.ClassName());
    EXPECT_EQ(copy.Keyword(), line.Keyword());
    EXPECT_EQ(copy.Value(), line.Value());
  }
  EXPECT_EQ(source[0].Content(), "\"R\" = ROOM   ");
  EXPECT_EQ(source[3].Value(), "( 1, 2 )");
  EXPECT_EQ(source[4].kind, kContinuation);
  EXPECT_EQ(source[5].Raw(), "$ inside");
  EXPECT_EQ(s.Object(0).sourceLines.size(), 2u);
  // Taken out of the store, an object is an independent copy.
  BObject copy = s.Object(1);
  copy.sourceLines.clear();
  EXPECT_EQ(s.Object(1).sourceLines.size(), 6u);
}

// An object's source lines keep their texts when the store gives back its input lines and when
// the store is gone: a copy taken out of the store reads them all the same.
TEST(LoadInput, SourceLinesOutliveTheStoresInputText) {
  QuietLog log;
  Loaded l = LoadText(log, kGeneral + "\"R\" = ROOM   $ header\n   AREA = 10\n   LOADS = ( 1,\n     2,\n3 )\n   ..\n");
  ASSERT_FALSE(l.stopped);
  std::vector<std::string> raws;
  const SourceLines& source = l.store->Object(1).sourceLines;
  for (size_t k = 0; k < source.size(); ++k) raws.emplace_back(source[k].Raw());
  ASSERT_EQ(raws.size(), 5u);  // the header and every line before the end line
  BObject copy = l.store->Object(1);
  l.store->ReleaseInputLines();
  EXPECT_EQ(l.store->Object(1).sourceLines[1].Raw(), "   AREA = 10");
  l.store.reset();
  ASSERT_EQ(copy.sourceLines.size(), raws.size());
  for (size_t k = 0; k < raws.size(); ++k) EXPECT_EQ(copy.sourceLines[k].Raw(), raws[k]) << k;
  EXPECT_EQ(copy.sourceLines[0].ClassName(), "ROOM");
  EXPECT_EQ(copy.sourceLines[2].Value(), "( 1, 2, 3 )");
  // A continuation line's part comes after one blank, whether or not the line begins with one.
  EXPECT_EQ(copy.sourceLines[3].Value(), " 2,");
  EXPECT_EQ(copy.sourceLines[4].Value(), " 3 )");
  EXPECT_EQ(copy.sourceLines[4].Keyword(), " ");
}

// A line longer than 64 KB is read like any other.
TEST(LoadInput, LongLinesReadLikeShortOnes) {
  QuietLog log;
  std::string numbers;
  for (int k = 0; k < 15000; ++k) numbers += "1.25, ";
  const std::string list = "( " + numbers + "2 )";
  Loaded l = LoadText(log, kGeneral + "\"R\" = ROOM\n   LOADS = " + list + "   $ many\n   AREA = 10\n   ..\n");
  ASSERT_FALSE(l.stopped) << l.stopText;
  const BObject& room = l.store->Object(1);
  EXPECT_EQ(room.Find("LOADS")->Text(), list);
  EXPECT_EQ(room.Find("AREA")->Number(), 10.0);
  EXPECT_EQ(room.sourceLines[1].Value(), list);
  EXPECT_EQ(room.sourceLines[2].Keyword(), "AREA");
}

TEST(LoadInput, WarningsDoNotStopAndStayWithTheStore) {
  QuietLog log;
  Loaded l = LoadFixture(log, "inputs/warnings.inp");
  ASSERT_FALSE(l.stopped);
  EXPECT_EQ(l.store->Diagnostics().warnings.size(), 2u);
  EXPECT_EQ(l.store->Diagnostics().cwarnings.size(), 2u);
  EXPECT_EQ(l.store->ObjectCount(), 4);
  EXPECT_NE(LogText().find("  OK!\n"), std::string::npos);
}

}  // namespace

namespace {

// Lines that the reader's operations do not give back from their raw text are held whole.
TEST(SourceLinesCopies, EveryLineComesBackFieldForField) {
  SLINE annotated("   AREA = 5");
  annotated.pComments();
  annotated.kind = kKeyword;
  annotated.pKey();
  annotated.SetListing("*** ERROR 1 *** : (Keyword out of range):    AREA = 5");
  SLINE continued("   LOADS = ( 1,");
  continued.pComments();
  continued.kind = kKeyword;
  continued.pKey();
  continued.AppendToValue(" 2 )");
  SLINE handMade("\"Zone\" = ROOM");
  handMade.kind = kHeader;  // never classified: content and names were not read
  handMade.status = -1;
  SLINE header("\"Zone\" = ROOM  $ the zone");
  header.pComments();
  header.kind = kHeader;
  header.pObj();
  SLINE indented("      3, 4 )  $ last");
  indented.pComments();
  indented.cKey();
  SLINE unindented("5 )");
  unindented.pComments();
  unindented.cKey();
  // Lines longer than 64 KB hold their positions apart from the line; they read the same.
  std::string numbers;
  for (int k = 0; k < 20000; ++k) numbers += "1.5, ";
  SLINE longKeyword("   LOADS = ( " + numbers + "2 )   $ a long list");
  longKeyword.pComments();
  longKeyword.kind = kKeyword;
  longKeyword.pKey();
  SLINE longContinuation("   " + numbers + "2 )");
  longContinuation.pComments();
  longContinuation.cKey();
  SourceLines lines;
  const SLINE* originals[] = {&annotated, &continued,   &handMade,        &header,
                              &indented,  &unindented, &longKeyword, &longContinuation};
  for (const SLINE* l : originals) lines.push_back(*l);
  lines.shrink_to_fit();
  ASSERT_EQ(lines.size(), 8u);
  for (size_t i = 0; i < lines.size(); ++i) {
    const SLINE copy = lines[i];
    const SLINE& o = *originals[i];
    EXPECT_EQ(copy.Raw(), o.Raw()) << i;
    EXPECT_EQ(copy.Listing(), o.Listing()) << i;
    EXPECT_EQ(copy.Content(), o.Content()) << i;
    EXPECT_EQ(copy.ObjectName(), o.ObjectName()) << i;
    EXPECT_EQ(copy.ClassName(), o.ClassName()) << i;
    EXPECT_EQ(copy.Keyword(), o.Keyword()) << i;
    EXPECT_EQ(copy.Value(), o.Value()) << i;
    EXPECT_EQ(copy.kind, o.kind) << i;
    EXPECT_EQ(copy.status, o.status) << i;
  }
  EXPECT_EQ(lines[1].Value(), "( 1, 2 )");
  EXPECT_EQ(lines[2].ClassName(), " ");
  EXPECT_EQ(lines[3].ClassName(), "ROOM");
  EXPECT_EQ(lines[4].Value(), " 3, 4 )");
  EXPECT_EQ(lines[5].Value(), " 5 )");
  EXPECT_EQ(lines[6].Keyword(), "LOADS");
  EXPECT_EQ(lines[6].Value(), "( " + numbers + "2 )");
  EXPECT_EQ(lines[6].Content().size(), longKeyword.Raw().size() - std::string("$ a long list").size());
  EXPECT_EQ(lines[7].Value(), " " + numbers + "2 )");
  // A copy of a long line is a line of its own; a line moved from is an empty line.
  SLINE copy = longKeyword;
  longKeyword = SLINE("x");
  EXPECT_EQ(copy.Value(), "( " + numbers + "2 )");
  SLINE moved = std::move(copy);
  EXPECT_EQ(moved.Value(), "( " + numbers + "2 )");
  EXPECT_EQ(copy.Raw(), "");  // NOLINT: a line moved from is an empty line
  EXPECT_EQ(copy.Value(), " ");
}

// The store holds its lines in blocks (InputLines): an object whose lines run over a block's
// edge, at any of its lines (a continuation line's part joins a keyword line in the block before;
// a keyword given twice on each side keeps its first value; a diagnostic's line lies past the
// edge), reads as the same object wholly in one block, and so does the object after it.
TEST(LoadInput, ObjectsOverTheLineTablesBlockEdgesReadAsAnyOthers) {
  const std::string body =
      "\"R\" = ROOM\n   AREA = 5\n   LOADS = ( 1,\n     2 )\n   AREA = 7\n   HEIGHT = 4\n   ..\n"
      "\"S\" = ROOM\n   AREA = 6\n   ..\n";
  const std::string broken = "\"R\" = ROOM\n   AREA = 5\n   LOADS = ( 1,\n     2 )\n   BAD = 1\n   HEIGHT = 4\n   ..\n";
  constexpr size_t kBodyLines = 10;
  constexpr size_t kGeneralLines = 3;
  constexpr size_t kBlock = InputLines::kBlockLines;
  for (size_t before = 0; before <= kBodyLines + 1; ++before) {
    // The header `before` lines before the edge; the filler comments lie between two objects.
    const size_t filler = kBlock - kGeneralLines - before;
    std::string comments;
    for (size_t k = 0; k < filler; ++k) comments += "$ filler\n";
    SCOPED_TRACE("header " + std::to_string(before) + " lines before the edge");
    QuietLog log;
    Loaded l = LoadText(log, kGeneral + comments + body);
    ASSERT_FALSE(l.stopped) << l.stopText;
    const BOC& s = *l.store;
    ASSERT_EQ(s.Lines().size(), kBlock - before + kBodyLines);
    ASSERT_EQ(s.ObjectCount(), 3);
    EXPECT_EQ(s.Object(1).name, "R");
    EXPECT_EQ(s.Vtext(1, "AREA"), "5");
    EXPECT_EQ(s.Vlnum(1, "LOADS"), (std::vector<double>{1, 2}));
    EXPECT_EQ(s.Vnum(1, "HEIGHT"), 4);
    EXPECT_EQ(s.Object(1).sourceLines.size(), 6u);
    EXPECT_EQ(s.Object(1).sourceLines[3].Raw(), "     2 )");
    EXPECT_EQ(s.Object(2).name, "S");
    EXPECT_EQ(s.Vtext(2, "AREA"), "6");
    EXPECT_EQ(s.Object(2).sourceLines.size(), 2u);
    // The listing has a line for each input line, numbered in order, and then its totals.
    const std::string listing = l.Listing();
    const std::string last = "[" + std::to_string(s.Lines().size()) + "]     ..\n";
    EXPECT_NE(listing.find(last), std::string::npos) << listing.substr(listing.size() - 400);

    Loaded b = LoadText(log, kGeneral + comments + broken, ReaderDefs(), "broken.inp");
    ASSERT_TRUE(b.stopped);
    const size_t badLine = kBlock - before + 5;  // from 1
    EXPECT_EQ(b.ErrorCodes(), (std::vector<std::string>{std::to_string(badLine) + ":-4"}));
    EXPECT_NE(b.Errors().find("[" + std::to_string(badLine) + "]  *** ERROR 1 *** : (Keyword unknown):    BAD = 1"),
              std::string::npos)
        << b.Errors();
  }
}

}  // namespace
