#include "library/PROJECTLibraryTab.h"

#include <algorithm>
#include <iostream>

#include "core/runstop.h"
#include "core/textfile.h"
#include "core/auxiliar.h"
#include "library/librarycommon.h"
#include "library/libraryline.h"
#include "library/qund5.h"

namespace {

constexpr double kMissing = -5555;
const std::string kMissingText = "-5555";

// The flat position of cell (row, column) among `count` cells, or -1 when the cell lies outside.
// The bound tests row x column against the cell count, not row and column one by one, so a
// column past the last reads on into the following rows (row 1 walks every cell in order).
long long CellPosition(const Tabla& table, int row, int column, size_t count) {
  if (row == 0 || column == 0)
    StopRun("\n\nWrong index in Table: " + table.name + " R: " + std::to_string(row) + " C: " + std::to_string(column) +
            "\n\n");
  const long long cells = static_cast<long long>(count);
  const long long product = static_cast<long long>(row) * column;
  if (product > cells || product < 0) return -1;
  const long long position = static_cast<long long>(row - 1) * table.columns + (column - 1);
  return position < 0 || position >= cells ? -1 : position;
}

// Reads rows x columns cells with `read` into `out`; false when a count is negative or the text
// ends first. Cells past the last are ignored.
template <class T, class ReadCell>
bool ReadCells(int rows, int columns, std::string_view cellText, std::vector<T>& out, ReadCell read) {
  out.clear();
  if (rows < 0 || columns < 0) return false;
  const long long count = static_cast<long long>(rows) * columns;
  // Every cell takes at least one character: a longer count cannot be complete.
  if (count > static_cast<long long>(cellText.size())) return false;
  out.reserve(static_cast<size_t>(count));
  LibraryLineReader reader(cellText);
  T cell{};
  for (long long i = 0; i < count; ++i) {
    if (!read(reader, cell)) return false;
    out.push_back(std::move(cell));
  }
  return true;
}

// Stores a table at list position `number` by the table-number rule: a negative number stores
// nothing, a number past the end first fills the gap with copies of the table.
void StoreTable(std::vector<Tabla>& list, Tabla&& table, int number) {
  if (number < 0) return;
  const auto n = static_cast<size_t>(number);
  if (n < list.size()) {
    list[n] = std::move(table);
    return;
  }
  list.resize(n, table);
  list.push_back(std::move(table));
}

template <class T>
T* At(std::vector<T>& list, int number) {
  if (number < 0 || static_cast<size_t>(number) >= list.size()) return nullptr;
  return &list[static_cast<size_t>(number)];
}

template <class T>
const T* At(const std::vector<T>& list, int number) {
  if (number < 0 || static_cast<size_t>(number) >= list.size()) return nullptr;
  return &list[static_cast<size_t>(number)];
}

}  // namespace

// ---- Tabla ----

bool Tabla::Add(const std::string& tableName, int r, int c, std::string_view cellText) {
  name = tableName;
  const bool complete = ReadCells(r, c, cellText, cells, [](LibraryLineReader& reader, double& cell) {
    return reader.ReadNumber(cell);
  });
  kind = 1;
  rows = r;
  columns = c;
  return complete;
}

bool Tabla::AddText(const std::string& tableName, int r, int c, std::string_view cellText) {
  name = tableName;
  const bool complete = ReadCells(r, c, cellText, texts, [](LibraryLineReader& reader, std::string& cell) {
    return reader.ReadQuotedText(cell);
  });
  kind = 2;
  rows = r;
  columns = c;
  return complete;
}

double Tabla::Value(int row, int column) const {
  const long long p = CellPosition(*this, row, column, cells.size());
  return p < 0 ? kMissing : cells[static_cast<size_t>(p)];
}

void Tabla::ValueMod(int row, int column, double value) {
  const long long p = CellPosition(*this, row, column, cells.size());
  if (p >= 0) cells[static_cast<size_t>(p)] = value;
}

std::string Tabla::TValue(int row, int column) const {
  const long long p = CellPosition(*this, row, column, texts.size());
  return p < 0 ? kMissingText : texts[static_cast<size_t>(p)];
}

std::string Tabla::TValueMod(int row, int column, const std::string& value) {
  const long long p = CellPosition(*this, row, column, texts.size());
  if (p < 0) return kMissingText;
  texts[static_cast<size_t>(p)] = value;
  return value;
}

void Tabla::TEST() const {
  std::cout << "TEST de TABLA\n";
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const size_t p = static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c);
      if (kind == 1 && p < cells.size()) std::cout << cells[p] << " ";
      if (kind == 2 && p < texts.size()) std::cout << texts[p] << " ";
    }
    std::cout << "\n";
  }
  std::cout << "TEST de TABLA\n";
}

// ---- PROJECTTables ----

void PROJECTTables::Init(const std::string& path, int /*mode*/) {
  std::vector<std::string> lines;
  assure(ReadTextLines(path, lines), path);
  const int numberBound = RecordNumberBound(lines.size());  // beyond it a line is skipped
  for (const std::string& line : lines) {
    if (!line.empty() && line.front() == '$') continue;
    LibraryLineReader reader(line);
    int kind = 0, number = 0, rows = 0, columns = 0;
    std::string_view name;
    if (!reader.ReadInt(kind) || !reader.ReadInt(number) || !reader.ReadWord(name) || !reader.ReadInt(rows) ||
        !reader.ReadInt(columns))
      continue;
    if ((kind != 1 && kind != 2) || number > numberBound) continue;
    Tabla table;
    const std::string tableName(name);
    const bool complete = kind == 1 ? table.Add(tableName, rows, columns, reader.Rest())
                                    : table.AddText(tableName, rows, columns, reader.Rest());
    if (!complete) continue;  // a short or unclosed cell text loads nothing
    NameIndex& names = kind == 1 ? numericNames_ : textNames_;
    names.emplace(tableName, number);  // the first line of a name keeps it
    StoreTable(kind == 1 ? numeric_ : text_, std::move(table), number);
  }
  QUND5 integrity;
  integrity.Init();
  original_ = integrity.flibcheck(path.c_str(), lines);
}

const Tabla* PROJECTTables::Find(const NameIndex& names, const std::vector<Tabla>& tables, std::string_view name) const {
  const auto it = names.find(name);
  const Tabla* table = it == names.end() ? nullptr : At(tables, it->second);
  if (table == nullptr) NoteMissing(name);
  return table;
}

Tabla* PROJECTTables::Find(const NameIndex& names, std::vector<Tabla>& tables, std::string_view name) {
  return const_cast<Tabla*>(static_cast<const PROJECTTables*>(this)->Find(names, tables, name));
}

double PROJECTTables::Value(std::string_view name, int row, int column) const {
  const Tabla* table = Find(numericNames_, numeric_, name);
  return table == nullptr ? kMissing : table->Value(row, column);
}

int PROJECTTables::Vint(std::string_view name, int row, int column) const {
  return TruncateToInt(Value(name, row, column));
}

std::string PROJECTTables::TValue(std::string_view name, int row, int column) const {
  const Tabla* table = Find(textNames_, text_, name);
  return table == nullptr ? kMissingText : table->TValue(row, column);
}

int PROJECTTables::nRows(std::string_view name) const {
  const Tabla* table = Find(textNames_, text_, name);
  return table == nullptr ? static_cast<int>(kMissing) : table->nRows();
}

void PROJECTTables::ValueMod(std::string_view name, int row, int column, double value) {
  Tabla* table = Find(numericNames_, numeric_, name);
  if (table != nullptr) table->ValueMod(row, column, value);
}

std::string PROJECTTables::TValueMod(std::string_view name, int row, int column, const std::string& value) {
  Tabla* table = Find(textNames_, text_, name);
  return table == nullptr ? kMissingText : table->TValueMod(row, column, value);
}

double PROJECTTables::Value(int number, int row, int column) const {
  const Tabla* table = At(numeric_, number);
  return table == nullptr ? kMissing : table->Value(row, column);
}

int PROJECTTables::Vint(int number, int row, int column) const { return TruncateToInt(Value(number, row, column)); }

std::string PROJECTTables::TValue(int number, int row, int column) const {
  const Tabla* table = At(text_, number);
  return table == nullptr ? kMissingText : table->TValue(row, column);
}

void PROJECTTables::ValueMod(int number, int row, int column, double value) {
  Tabla* table = At(numeric_, number);
  if (table != nullptr) table->ValueMod(row, column, value);
}

std::string PROJECTTables::TValueMod(int number, int row, int column, const std::string& value) {
  Tabla* table = At(text_, number);
  return table == nullptr ? kMissingText : table->TValueMod(row, column, value);
}

void PROJECTTables::InsertNTable(const Tabla& table, int number) { StoreTable(numeric_, Tabla(table), number); }

void PROJECTTables::InsertTTable(const Tabla& table, int number) { StoreTable(text_, Tabla(table), number); }

void PROJECTTables::Clear() {
  numericNames_.clear();
  textNames_.clear();
  numeric_.clear();
  text_.clear();
}

std::vector<std::string> PROJECTTables::MissingNames() const { return SortedNames(missingNames_); }

void PROJECTTables::NoteMissing(std::string_view name) const {
  ++missing_;
  if (missingNames_.find(name) == missingNames_.end()) missingNames_.emplace(std::string(name), 0);
}

void PROJECTTables::TEST() const {
  std::cout << "Inicio de Test PROJECTTables\n";
  for (const std::string& name : SortedNames(numericNames_)) {
    std::cout << name << "\n";
    if (const Tabla* table = At(numeric_, numericNames_.find(name)->second)) table->TEST();
  }
  for (const std::string& name : SortedNames(textNames_)) {
    std::cout << name << "\n";
    if (const Tabla* table = At(text_, textNames_.find(name)->second)) table->TEST();
  }
  std::cout << "Fin de Test PROJECTTables\n";
}

void PROJECTTables::TEST1() const {
  std::cout << "Inicio de Test PROJECTTables\n";
  for (size_t i = 0; i < numeric_.size(); ++i) {
    std::cout << "table: " << i << "\n";
    numeric_[i].TEST();
  }
  for (size_t i = 0; i < text_.size(); ++i) {
    std::cout << "table: " << i << "\n";
    text_[i].TEST();
  }
  std::cout << "Fin de Test PROJECTTables\n";
}
