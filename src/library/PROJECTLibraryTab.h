// The named tables of one table library file, numeric or text, cells by 1-based row and column.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/cvline.h"  // NameIndex

// One table: cells row-major, cell (r, c) at (r - 1) * columns + (c - 1).
class Tabla {
 public:
  int kind = 0;  // 1 numeric, 2 text
  std::string name;
  std::vector<double> cells;
  std::vector<std::string> texts;
  int rows = 0;
  int columns = 0;

  // Fill from the cell text of a library line; return false when the text holds fewer cells
  // than rows x columns (or an unclosed quoted text), or a count is negative.
  bool Add(const std::string& tableName, int r, int c, std::string_view cellText);
  bool AddText(const std::string& tableName, int r, int c, std::string_view cellText);

  // The cell rules: row or column 0 stops the run; a cell outside the table answers -5555
  // ("-5555") and the writers change nothing.
  double Value(int row, int column) const;
  void ValueMod(int row, int column, double value);
  std::string TValue(int row, int column) const;
  std::string TValueMod(int row, int column, const std::string& value);
  int nRows() const { return rows; }
  void (TEST)() const;  // parenthesised so that a test framework's TEST macro cannot expand it
};

class PROJECTTables {
 public:
  void Init(const std::string& path, int mode = 0);
  bool IsOriginal() const { return original_; }

  // -5555 (or "-5555") for a name that the set does not hold or a cell outside the table.
  double Value(std::string_view name, int row, int column) const;
  int Vint(std::string_view name, int row, int column) const;
  std::string TValue(std::string_view name, int row, int column) const;
  int nRows(std::string_view name) const;  // rows of a text table
  void ValueMod(std::string_view name, int row, int column, double value);
  std::string TValueMod(std::string_view name, int row, int column, const std::string& value);

  // By table number (the position in the list of its kind).
  double Value(int number, int row, int column) const;
  int Vint(int number, int row, int column) const;
  std::string TValue(int number, int row, int column) const;
  void ValueMod(int number, int row, int column, double value);
  std::string TValueMod(int number, int row, int column, const std::string& value);

  void InsertNTable(const Tabla& table, int number);
  void InsertTTable(const Tabla& table, int number);

  // Empties names and tables; the integrity verdict stays.
  void Clear();
  void (TEST)() const;  // parenthesised so that a test framework's TEST macro cannot expand it
  void TEST1() const;

  // How many lookups asked for a table name that the set does not hold, and those names in
  // byte order, so that a run over the shipped files can show that every name it forms exists.
  long MissingLookups() const { return missing_; }
  std::vector<std::string> MissingNames() const;
  // The first missing names in the order they were first asked for (at most kFirstMissingKept).
  const std::vector<std::string>& FirstMissingNames() const { return firstMissing_; }

 private:
  NameIndex numericNames_;
  NameIndex textNames_;
  std::vector<Tabla> numeric_;
  std::vector<Tabla> text_;
  bool original_ = false;
  mutable long missing_ = 0;
  mutable NameIndex missingNames_;
  mutable std::vector<std::string> firstMissing_;

  // The table a name finds in one index and list, or nullptr (counted as a missing lookup).
  const Tabla* Find(const NameIndex& names, const std::vector<Tabla>& tables, std::string_view name) const;
  Tabla* Find(const NameIndex& names, std::vector<Tabla>& tables, std::string_view name);
  void NoteMissing(std::string_view name) const;
};
