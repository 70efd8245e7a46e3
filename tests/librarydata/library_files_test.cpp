// The shipped library files: well formed, loaded by the engine exactly as they are written,
// and holding every name that the object store, the run controller and the activity steps read.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "library_file_reader.h"
#include "shipped_library.h"
#include "test_support.h"

using testing_support::Fixture;

namespace {

struct ShippedFileCase {
  const char* path;
  LibraryLayout layout;
  const PROJECTTables* tables;  // nullptr for the defaults file
};

std::vector<ShippedFileCase> ShippedFiles() {
  const ShippedLibrary& l = Shipped();
  return {{"VARNLib/VARNlibraryDef.lib", LibraryLayout::kDefaults, nullptr},
          {"VARNLib/VARNlibraryTab.lib", LibraryLayout::kTables, &l.general},
          {"VARNLib/VARNlibraryTabHVG.lib", LibraryLayout::kTables, &l.hvacGenerators},
          {"VARNLib/ACTlibraryTab.lib", LibraryLayout::kTables, &l.activities}};
}

// A line that the loader would skip, a short or overlong cell list or a repeated name all leave
// a lookup answering something other than what was written.
TEST(ShippedLibraryFiles, AreWellFormed) {
  for (const auto& file : ShippedFiles()) {
    const auto contents = ReadLibraryFile(ShippedFile(file.path), file.layout);
    std::ostringstream faults;
    for (const auto& f : contents.faults) faults << "\n  " << f;
    EXPECT_TRUE(contents.faults.empty()) << file.path << ":" << faults.str();
  }
}

TEST(ShippedLibraryFiles, LoadEveryRecordAsWritten) {
  const ShippedLibrary& l = Shipped();
  for (const auto& file : ShippedFiles()) {
    for (const auto& r : ReadLibraryFile(ShippedFile(file.path), file.layout).records) {
      SCOPED_TRACE(std::string(file.path) + " line " + std::to_string(r.line) + " " + r.name);
      if (file.tables == nullptr) {
        if (r.kind == 1) {
          EXPECT_DOUBLE_EQ(l.defaults.Value(r.name), r.cells.at(0));
        }
        if (r.kind == 2) {
          EXPECT_EQ(l.defaults.TValue(r.name), r.texts.at(0));
        }
        continue;
      }
      for (int row = 1; row <= r.rows; ++row) {
        for (int column = 1; column <= r.columns; ++column) {
          const size_t at = static_cast<size_t>((row - 1) * r.columns + (column - 1));
          if (r.kind == 1 && at < r.cells.size()) {
            EXPECT_DOUBLE_EQ(file.tables->Value(r.name, row, column), r.cells[at]);
          }
          if (r.kind == 2 && at < r.texts.size()) {
            EXPECT_EQ(file.tables->TValue(r.name, row, column), r.texts[at]);
          }
        }
      }
      // Nothing lies beyond the last cell: a reader that overshoots gets the missing answer.
      if (r.kind == 1) {
        EXPECT_EQ(file.tables->Value(r.name, 1, r.rows * r.columns + 1), -5555);
      }
      if (r.kind == 2) {
        EXPECT_EQ(file.tables->TValue(r.name, 1, r.rows * r.columns + 1), "-5555");
      }
    }
  }
}

// A missing name answers -5555 without a message and flows into the results, so each name
// these steps form must be there, with the shape they read.
TEST(ShippedLibraryFiles, HoldEveryNameTheStoreRunAndActivityStepsRead) {
  const ShippedLibrary& l = Shipped();
  std::ifstream list(Fixture("librarydata/names_read_by_store_run_and_activity.txt"));
  ASSERT_TRUE(list.is_open());
  std::string line;
  int checked = 0;
  while (std::getline(list, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string file, kind, name;
    int rows = 1, columns = 1;
    fields >> file >> kind >> name >> rows >> columns;
    SCOPED_TRACE(line);
    ++checked;
    if (file == "defaults") {
      const long before = l.defaults.MissingLookups();
      if (kind == "number") l.defaults.Value(name);
      if (kind == "text") l.defaults.TValue(name);
      EXPECT_EQ(l.defaults.MissingLookups(), before) << "no " << kind << " default " << name;
      continue;
    }
    const PROJECTTables* tables = file == "general" ? &l.general : file == "activities" ? &l.activities : nullptr;
    ASSERT_NE(tables, nullptr) << "unknown file " << file;
    const long before = tables->MissingLookups();
    const int cells = rows * columns;
    if (kind == "numeric") {
      EXPECT_NE(tables->Value(name, rows, columns), -5555);
      EXPECT_EQ(tables->Value(name, 1, cells + 1), -5555) << name << " holds more than " << cells << " cells";
    } else {
      EXPECT_NE(tables->TValue(name, rows, columns), "-5555");
      EXPECT_EQ(tables->TValue(name, 1, cells + 1), "-5555") << name << " holds more than " << cells << " cells";
    }
    EXPECT_EQ(tables->MissingLookups(), before) << "no " << kind << " table " << name;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
