// The definition file and the library files shipped under data/ are fit to run: each passes its
// integrity check, and the records of each library file are numbered 0, 1, 2, ... per kind in
// file order, so that every record lands at its own position.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/textfile.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "library/libraryline.h"
#include "library/qund5.h"
#include "library_test_support.h"

using library_testing::WithSecrets;

namespace {

const char* const kLibraryFiles[] = {"VARNLib/VARNlibraryDef.lib", "VARNLib/VARNlibraryTab.lib",
                                     "VARNLib/VARNlibraryTabHVG.lib", "VARNLib/ACTlibraryTab.lib"};

std::string DataFile(const std::string& relative) { return std::string(TOLV_DATA_DIR) + "/" + relative; }

class ShippedData : public WithSecrets {};

TEST_F(ShippedData, EveryFilePassesItsIntegrityCheck) {
  QUND5 q;
  q.Init();
  EXPECT_TRUE(q.flibcheck(DataFile("csv/tolv.csv").c_str())) << "csv/tolv.csv: run make stamp";
  for (const char* file : kLibraryFiles) EXPECT_TRUE(q.flibcheck(DataFile(file).c_str())) << file << ": run make stamp";
}

TEST_F(ShippedData, LibraryRecordsAreNumberedPerKindInFileOrder) {
  for (const char* file : kLibraryFiles) {
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines(DataFile(file), lines)) << file;
    std::map<int, int> next;  // kind -> the number its next record must carry
    for (size_t i = 0; i < lines.size(); ++i) {
      if (!lines[i].empty() && lines[i].front() == '$') continue;
      LibraryLineReader reader(lines[i]);
      int kind = 0, number = 0;
      if (!reader.ReadInt(kind) || (kind != 1 && kind != 2) || !reader.ReadInt(number)) continue;
      EXPECT_EQ(number, next[kind]++) << file << " line " << i + 1 << ": run make stamp";
    }
  }
}

TEST_F(ShippedData, LibrariesLoadAsTheRunLoadsThem) {
  PROJECTDefaults defaults;
  defaults.Init(DataFile("VARNLib/VARNlibraryDef.lib"));
  EXPECT_TRUE(defaults.IsOriginal());
  for (const char* file : {"VARNLib/VARNlibraryTab.lib", "VARNLib/VARNlibraryTabHVG.lib", "VARNLib/ACTlibraryTab.lib"}) {
    PROJECTTables tables;
    tables.Init(DataFile(file));
    EXPECT_TRUE(tables.IsOriginal()) << file;
  }
}

}  // namespace
