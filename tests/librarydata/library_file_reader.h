// A reading of the library file format of its own, for the tests of the shipped files: every
// record as it was written, and every way in which a line falls outside the format (which the
// engine's loader would skip or misread without a word).
#pragma once

#include <string>
#include <vector>

struct LibraryRecord {
  int line = 0;    // 1-based line of the file
  int kind = 0;    // 1 number (numeric table), 2 text (text table)
  int number = 0;  // the record's number field
  std::string name;
  int rows = 1;  // 1 x 1 for a default value
  int columns = 1;
  std::vector<double> cells;       // kind 1, row-major
  std::vector<std::string> texts;  // kind 2, row-major
};

struct LibraryFileContents {
  std::vector<LibraryRecord> records;
  std::vector<std::string> faults;  // "line <n>: <what is wrong>"
};

enum class LibraryLayout { kDefaults, kTables };

// Reads the file at path. A name may stand only once per kind. (The numbering of the records
// is left to the renumbering tool and its own test.)
LibraryFileContents ReadLibraryFile(const std::string& path, LibraryLayout layout);
