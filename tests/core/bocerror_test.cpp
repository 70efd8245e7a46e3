/*
 * Checks how AddEWC turns recorded errors, warnings and certification warnings into message texts,
 * and how Init resets a record or the whole collection. Records are filled by hand, pushed into a
 * BOCERROR's lists and read back after AddEWC, which rewrites them in place. Expected texts are
 * literals, so a changed wording fails here.
 */
#include <gtest/gtest.h>

#include "core/bocerror.h"

namespace {

struct ErrorCase {
  // textByCode picks the form: 0 leaves the message, 1 puts the code's text in its place, 3 adds
  // the keyword and info. So code -6 with info BLUE gives "Code unknown" under 1, but "Code
  // unknown [objeto]-[KIND] info: BLUE" under 3.
  int kind, code, textByCode;
  const char* name;
  const char* info;
  const char* expected;
};

TEST(Diagnostics, ErrorTexts) {
  const ErrorCase cases[] = {
      {1, -1, 1, " ", "", "Bad syntax"},
      {1, -2, 1, " ", "", "No Object class"},
      {1, -3, 1, " ", "", "Object unknown"},
      {1, -4, 1, " ", "", "Keyword unknown"},
      {1, -5, 1, " ", "", "Keyword out of range"},
      {1, -6, 1, " ", "BLUE", "Code unknown"},
      {1, -7, 1, " ", "", "Bad reference"},
      {1, -8, 1, " ", "", "Object is not in the library"},
      {2, -9, 1, " ", "", "There are less objects of a kind than what it is needed"},
      {2, -10, 1, " ", "", "There are more objects of a kind than the maximum admisible"},
      {2, -11, 1, " ", "", "Keyword required that it doesn't appear"},
      {1, -12, 1, " ", "", "Object is not in the library"},
      {1, -13, 1, " ", "", "Keyword with type of reference not found when checking reference"},
      {1, -14, 1, " ", "", "Other errors"},
      {1, 3, 1, " ", "", "Other errors"},
      {1, 0, 1, " ", "", "kept"},                          // code 0 keeps its message
      {5, -5, 0, "AREA", "", "kept"},                       // textByCode 0 keeps its message
      {5, -5, 3, "AREA", "", "Keyword out of range [objeto]-[AREA] info: "},
      {5, -6, 3, "KIND", "BLUE", "Code unknown [objeto]-[KIND] info: BLUE"},
  };
  for (const ErrorCase& c : cases) {
    BOCERROR d;
    Serror e;
    e.Init(c.kind, c.code, c.textByCode, 0);
    // Set after Init, which empties info.
    e.name = c.name;
    e.info = c.info;
    e.message = "kept";
    d.errors.push_back(e);
    d.AddEWC();
    EXPECT_EQ(d.errors[0].message, c.expected) << "code " << c.code << " kind " << c.kind;
    // A second assignment gives the same text for every record with a code.
    if (c.code != 0) {
      // The text must be rebuilt, not extended: form 3 would otherwise gain a second
      // "[objeto]-[AREA]" suffix.
      d.AddEWC();
      EXPECT_EQ(d.errors[0].message, c.expected) << "twice, code " << c.code;
    }
  }
}

TEST(Diagnostics, NewRecordsAndWarningTexts) {
  EXPECT_EQ(Serror().message, "Other errors");
  EXPECT_EQ(Swarn().message, "Other warnings");
  EXPECT_EQ(Scwarn().message, "Other certification warnings");
  EXPECT_EQ(Serror().name, " ");

  BOCERROR d;
  Swarn kept;
  kept.Init(1, 0, 1, 4);
  kept.message = "as recorded";
  Swarn standard;
  standard.Init(1, -1, 1, 4);
  standard.message = "as recorded";
  // No message is set here, so the expected text comes from the record's default or its code.
  Swarn inCode;
  inCode.Init(5, -1, 3, 2);
  inCode.name = "RATE";
  Scwarn cert;
  cert.Init(5, 1, 3, 2);
  cert.name = "RATE";
  d.warnings = {kept, standard, inCode};
  d.cwarnings = {cert};
  d.AddEWC();
  d.AddEWC();
  EXPECT_EQ(d.warnings[0].message, "as recorded");
  EXPECT_EQ(d.warnings[1].message, "Other warnings");
  EXPECT_EQ(d.warnings[2].message, "Other warnings [objeto]-[RATE]");
  EXPECT_EQ(d.cwarnings[0].message, "Other certification warnings [objeto]-[RATE]");
}

TEST(Diagnostics, InitEmptiesTheThreeLists) {
  BOCERROR d;
  // Three different non-zero sizes, so Init has something to clear in every list.
  d.errors.resize(2);
  d.warnings.resize(1);
  d.cwarnings.resize(3);
  EXPECT_FALSE(d.Empty());
  d.Init();
  EXPECT_TRUE(d.Empty());
}

TEST(Diagnostics, ErrorInitEmptiesInfo) {
  Serror e;
  e.info = "BLUE";
  e.Init(1, -6, 1, 3);
  EXPECT_TRUE(e.info.empty());
  EXPECT_EQ(e.line, 3);
  EXPECT_EQ(e.code, -6);
}

}  // namespace
