// The named tables of one table library file, numeric or text, cells by 1-based row and column.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/cvline.h"  // NameIndex
#include "core/keyname.h"
#include "library/librarycommon.h"
#include "library/nametable.h"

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
  struct Table;  // one table of the set (below)

 public:
  PROJECTTables() = default;
  // A copy shares the tables of the set it copies until either of them changes a cell, loads a
  // file or is cleared: the one that changes then takes tables of its own (its own bytes, with
  // every name and text cell pointed into them), so writing a cell of a copy leaves the original
  // as it was, and a copy costs a few words whatever the size of its tables. A copy is a new set,
  // with a generation of its own.
  PROJECTTables(const PROJECTTables& other);
  PROJECTTables& operator=(const PROJECTTables& other);
  PROJECTTables(PROJECTTables&& other) noexcept;
  PROJECTTables& operator=(PROJECTTables&& other) noexcept;

  // Loads the file, adding to what the set holds, and records its integrity verdict; the file
  // is read once and its integrity trailer judged as its lines are read. The mode has no
  // effect. A file that does not open ends the run through assure.
  void Init(const std::string& path, int mode = 0);
  // Loads two table files into two sets, one file after the other as Init loads each, for a
  // caller that looks at both verdicts only once both are loaded: the two integrity digests are
  // worked out side by side, in little more time than the larger file's alone.
  static void InitPair(PROJECTTables& first, const std::string& firstPath, PROJECTTables& second,
                       const std::string& secondPath);
  bool IsOriginal() const { return original_; }

  // -5555 (or "-5555") for a name that the set does not hold or a cell outside the table.
  double Value(KeyName name, int row, int column) const;
  int Vint(KeyName name, int row, int column) const;
  std::string TValue(std::string_view name, int row, int column) const;
  int nRows(std::string_view name) const;  // rows of a text table
  void ValueMod(std::string_view name, int row, int column, double value);
  std::string TValueMod(std::string_view name, int row, int column, const std::string& value);

  // One numeric table found by name once, for a step that reads several of its cells. Each read
  // answers as Value(name, row, column) does, a table the set does not hold included (-5555,
  // counted as one missed lookup per read). Valid while the set is not changed.
  class NumericTable {
   public:
    double Value(int row, int column) const {
      if (table_ == nullptr) [[unlikely]] return Missing();
      return set_->NumberAt(table_, row, column);
    }

   private:
    double Missing() const;  // counts the missed lookup
    friend class PROJECTTables;
    const PROJECTTables* set_ = nullptr;
    const Table* table_ = nullptr;  // the set's table, or nullptr
    std::string missingName_;      // the name asked for, kept when the set does not hold it
  };
  NumericTable Numeric(KeyName name) const;
  // Whether the set holds a numeric table of that name; asking counts no missed lookup.
  bool HoldsNumeric(std::string_view name) const;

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

  // A number that changes whenever the set's contents change (a load, a written cell, an
  // inserted table, Clear) and that no other set shares: what is worked out from the set's
  // cells holds as long as the set and its generation are the same.
  uint64_t Generation() const { return generation_; }

  // How many lookups asked for a table name that the set does not hold, and those names in
  // byte order, so that a run over the shipped files can show that every name it forms exists.
  long MissingLookups() const { return missing_; }
  std::vector<std::string> MissingNames() const;
  // The first missing names in the order they were first asked for (at most kFirstMissingKept).
  const std::vector<std::string>& FirstMissingNames() const { return firstMissing_; }

 private:
  // One table of the set. Its name is a view of text the set keeps (the names kept from a file,
  // or a copy of its own); its cells lie in the cell pool of its kind from `first`, `count` of them.
  struct Table {
    std::string_view name;
    int rows = 0;
    int columns = 0;
    uint32_t first = 0;
    uint32_t count = 0;
  };
  // The tables of one kind: the names, the tables by number and the cells of them all.
  template <class Cell>
  struct Kind {
    NameTable names;
    std::vector<Table> tables;
    std::vector<Cell> cells;
    // The numbers of the constant names (a step's literals) found, by address: a name keeps its
    // number for as long as the set does (the first entry of a name keeps it), so only emptying
    // the set empties these.
    mutable ConstantNames<int> constants;
  };
  // A piece of the bytes that a set keeps of its files: room taken at its full size, unfilled,
  // and written from its start, so that the texts kept in it never move.
  struct Piece {
    explicit Piece(size_t room) : bytes(new char[room]), room(room) {}
    Piece(const Piece& other);  // a copy of the bytes written
    Piece& operator=(const Piece&) = delete;
    const char* data() const { return bytes.get(); }
    std::unique_ptr<char[]> bytes;
    size_t size = 0;  // written
    size_t room = 0;
  };
  // What the loaded files hold: the names, tables and cells, and the bytes that names and text
  // cells view. Shared by the copies of a set until one of them changes it (`Own`).
  struct Contents {
    Kind<double> numeric;
    Kind<std::string_view> text;    // cell texts: views of `files` or of `kept`
    std::deque<Piece> files;        // the names and single-word cells of the files loaded
    std::deque<std::string> kept;   // texts the set made itself: joined cells, written cells, names
    Contents() = default;
    Contents(const Contents& other);  // every view moved onto the copy's own bytes
    Contents& operator=(const Contents&) = delete;
    std::string_view KeepText(std::string_view text);
  };
  static const std::shared_ptr<const Contents>& NoContents();  // the contents of every empty set
  // The contents to change: this set's own, copied first from contents that another set shares.
  Contents& Own();

  const Table* Find(const NameTable& names, const std::vector<Table>& tables, std::string_view name) const;
  // The number entered with the name in `names` (one kind's), through the recent lookups; false
  // when there is none.
  bool NumberOf(const NameTable& names, std::string_view name, int& number) const;
  // The same for a numeric table's name, a constant one found by its address after its first
  // lookup.
  bool NumericNumberOf(KeyName name, int& number) const {
    if (name.IsConstant()) {
      if (const int* found = contents_->numeric.constants.Find(name)) [[likely]] {
        number = *found;
        return true;
      }
    }
    return NumericNumberOfNew(name, number);
  }
  bool NumericNumberOfNew(KeyName name, int& number) const;
  void NoteMissing(std::string_view name) const;
  // Stores a table at position `number` by the table-number rule; a number past the end first
  // fills the gap with copies (cells and all). A file numbers its tables in order, so nearly
  // every table goes at the end of the list, inline.
  template <class Cell>
  static void Store(Kind<Cell>& kind, const Table& table, int number) {
    if (static_cast<size_t>(number) == kind.tables.size()) [[likely]] {
      kind.tables.push_back(table);
      return;
    }
    StoreElsewhere(kind, table, number);
  }
  template <class Cell>
  static void StoreElsewhere(Kind<Cell>& kind, const Table& table, int number);
  // A cell of a numeric table, -5555 for none. A step reads the cells of its tables hundreds of
  // thousands of times a run, so the reading is inline and only the stop is not.
  double NumberAt(const Table* table, int row, int column) const {
    if (table == nullptr) return kMissingNumber;
    const long long p = CellAt(*table, row, column);
    return p < 0 ? kMissingNumber : contents_->numeric.cells[table->first + static_cast<size_t>(p)];
  }
  // The flat position of cell (row, column) among the table's cells, or -1 when it lies outside;
  // a row or column 0 stops the run. The bound tests row x column against the cell count, not
  // row and column one by one, so a column past the last reads on into the following rows (row 1
  // walks every cell in order).
  static long long CellAt(const Table& table, int row, int column) {
    if (row == 0 || column == 0) [[unlikely]] StopWrongIndex(table.name, row, column);
    const long long cells = static_cast<long long>(table.count);
    const long long product = static_cast<long long>(row) * column;
    if (product > cells || product < 0) return -1;
    const long long position = static_cast<long long>(row - 1) * table.columns + (column - 1);
    return position < 0 || position >= cells ? -1 : position;
  }
  [[noreturn]] static void StopWrongIndex(std::string_view name, int row, int column);
  std::string TextAt(const Table* table, int row, int column) const;
  void SetCell(const Table* table, int row, int column, double value);
  std::string SetTextCell(const Table* table, int row, int column, const std::string& value);
  void List(const Table& table, bool numeric) const;

  // Loads the file's text into the set, handing its lines to the integrity check.
  void Load(std::string_view file, TrailerCheck& integrity);

  std::shared_ptr<const Contents> contents_ = NoContents();
  bool original_ = false;
  uint64_t generation_ = NextGeneration();
  static uint64_t NextGeneration();
  // The names looked up lately, in a small table of their own: a step reads the same few tables
  // cell by cell, and each lookup in the large name table of a library (13,897 names in the
  // system library) costs a hash and two cache misses. An entry holds a short name itself and is
  // taken only for the kind and the generation it was found in, so any change of the set empties it.
  struct RecentName {
    uint64_t generation = 0;  // 0: empty (generations start at 1)
    const NameTable* names = nullptr;
    int number = 0;
    uint8_t size = 0;
    char name[19] = {};
  };
  static constexpr size_t kRecentNames = 256;  // a power of 2
  mutable std::array<RecentName, kRecentNames> recent_{};
  mutable long missing_ = 0;
  mutable NameIndex missingNames_;
  mutable std::vector<std::string> firstMissing_;
};
