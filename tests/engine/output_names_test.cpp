/*
 * Checks that DerivedName replaces the last four characters of an input name, whatever they are,
 * with a suffix, and that a name too short for this stops the run with status 1 and one message in
 * both console and log file.
 */
#include "engine/output_names.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/textfile.h"
#include "test_support.h"

using testing_support::ExpectStop;
using testing_support::QuietLog;
using testing_support::ReadBytes;

namespace {

TEST(OutputNames, LastFourCharactersGiveWayToTheSuffix) {
  struct Case {
    const char* input;
    const char* suffix;
    const char* expected;
  };
  const Case cases[] = {
      {"house.inp", "_not.inp", "house_not.inp"},
      {"/data/job 7/house.inp", "_epc.per", "/data/job 7/house_epc.per"},  // same folder
      {"house.txt", "_BDL.inp", "house_BDL.inp"},  // whatever the four characters are
      {"house.INP", ".sim", "house.sim"},
      {"house", "_gdr.csv", "h_gdr.csv"},          // no extension: still the last four
      {".inp", "_s63.inp", "_s63.inp"},            // exactly four characters
      {"a.inp", "", "a"},
  };
  for (const Case& c : cases) EXPECT_EQ(DerivedName(c.input, c.suffix), c.expected) << c.input;
}

TEST(OutputNames, NameShorterThanFourCharactersIsAStopNamingIt) {
  for (const char* input : {"ab", "inp", ""}) {
    SCOPED_TRACE(input);
    // A fresh log for each name, so that the console and TOLV.log hold this name's message alone.
    QuietLog log;
    const RunStop stop = ExpectStop([&] { DerivedName(input, "_not.inp"); });
    EXPECT_EQ(stop.status(), 1);
    const std::string message = std::string("\nERROR: Input file name \"") + input +
                                "\" is too short: it must end in a four-character extension such as \".inp\"\n";
    EXPECT_EQ(log.Console(), message);
    // The log file ends its lines in CR LF where the console has LF, hence the conversion before
    // the bytes are compared.
    EXPECT_EQ(ReadBytes(log.Scratch().File("TOLV.log")), ToCrLf(message));
  }
}

}  // namespace
