#include "library/PROJECTLibraryTab.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iostream>
#include <optional>
#include <utility>

#include "core/runstop.h"
#include "core/textfile.h"
#include "core/auxiliar.h"
#include "library/bytecopy.h"
#include "library/librarycommon.h"
#include "library/libraryline.h"
#include "library/qund5.h"

namespace {

// The size of the pieces in which a table set keeps the names and text cells of its files: 64 kB,
// so that a piece takes four spans of the engine's heap.
constexpr size_t kKeptPiece = size_t{64} << 10;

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


// How many numeric tables the file is likely to hold, without a walk over it: its records are
// numbered in file order from 0, so the number of the last numeric line ("1 <number> ...") among
// its last few lines, plus one, is their count in a file as written. Where no such line is found,
// or the number is out of proportion to the file, a line of every 40 bytes is assumed (those of
// the generator library average 41). Either way only room depends on it.
size_t NumericTablesHint(std::string_view file) {
  const size_t bySize = file.size() / 40 + 16;
  size_t end = file.size();
  for (int tried = 0; tried < 16 && end > 0; ++tried) {
    const size_t feed = end >= 2 ? file.rfind('\n', end - 2) : std::string_view::npos;
    const size_t begin = feed == std::string_view::npos ? 0 : feed + 1;
    std::string_view line = file.substr(begin, end - begin);
    end = begin;
    if (line.size() < 3 || line[0] != '1' || (line[1] != ' ' && line[1] != '\t')) continue;
    size_t at = 1;
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    size_t number = 0;
    size_t digits = 0;
    for (; at < line.size() && digits < 9 && line[at] >= '0' && line[at] <= '9'; ++at, ++digits) {
      number = number * 10 + static_cast<size_t>(line[at] - '0');
    }
    if (digits == 0) continue;
    return number < file.size() / 16 ? number + 1 : bySize;
  }
  return bySize;
}

// Names entered into a name table a few at a time behind their reading, in the order they come.
class NamesInFlight {
 public:
  explicit NamesInFlight(NameTable& names) : names_(names) {}
  [[gnu::always_inline]] void Enter(std::string_view name, uint32_t hash, int number) {
    names_.Prefetch(hash);
    Pending& slot = pending_[count_ % kInFlight];
    if (count_ >= kInFlight) names_.Insert(slot.name, slot.hash, slot.number);
    slot = {name, hash, number};
    ++count_;
  }
  // Enters the names still waiting; the table is complete afterwards.
  void Finish() {
    for (size_t k = count_ > kInFlight ? count_ - kInFlight : 0; k < count_; ++k) {
      const Pending& slot = pending_[k % kInFlight];
      names_.Insert(slot.name, slot.hash, slot.number);
    }
    count_ = 0;
  }

 private:
  static constexpr size_t kInFlight = 8;  // a power of 2
  struct Pending {
    std::string_view name;
    uint32_t hash = 0;
    int number = 0;
  };
  NameTable& names_;
  std::array<Pending, kInFlight> pending_{};
  size_t count_ = 0;
};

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
  return p < 0 ? kMissingNumber : cells[static_cast<size_t>(p)];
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

uint64_t PROJECTTables::NextGeneration() {
  static uint64_t last = 0;
  return ++last;
}

template <class Cell>
void PROJECTTables::StoreElsewhere(Kind<Cell>& kind, const Table& table, int number) {
  if (number < 0) return;
  const auto n = static_cast<size_t>(number);
  if (n < kind.tables.size()) {
    kind.tables[n] = table;
    return;
  }
  // Each copy that fills the gap is a table of its own: writing a cell of one changes no other.
  while (kind.tables.size() < n) {
    Table copy = table;
    copy.first = static_cast<uint32_t>(kind.cells.size());
    for (uint32_t k = 0; k < table.count; ++k) kind.cells.push_back(kind.cells[table.first + k]);
    kind.tables.push_back(copy);
  }
  kind.tables.push_back(table);
}

PROJECTTables::PROJECTTables(const PROJECTTables& other)
    : contents_(other.contents_),
      original_(other.original_),
      missing_(other.missing_),
      missingNames_(other.missingNames_),
      firstMissing_(other.firstMissing_) {}

PROJECTTables& PROJECTTables::operator=(const PROJECTTables& other) {
  if (this != &other) {
    PROJECTTables copy(other);
    *this = std::move(copy);
  }
  return *this;
}

PROJECTTables::PROJECTTables(PROJECTTables&& other) noexcept
    : contents_(std::exchange(other.contents_, NoContents())),
      original_(other.original_),
      generation_(other.generation_),
      recent_(other.recent_),
      missing_(other.missing_),
      missingNames_(std::move(other.missingNames_)),
      firstMissing_(std::move(other.firstMissing_)) {
  other.generation_ = NextGeneration();
}

PROJECTTables& PROJECTTables::operator=(PROJECTTables&& other) noexcept {
  if (this != &other) {
    contents_ = std::exchange(other.contents_, NoContents());
    original_ = other.original_;
    generation_ = other.generation_;
    recent_ = other.recent_;
    missing_ = other.missing_;
    missingNames_ = std::move(other.missingNames_);
    firstMissing_ = std::move(other.firstMissing_);
    other.generation_ = NextGeneration();
  }
  return *this;
}

const std::shared_ptr<const PROJECTTables::Contents>& PROJECTTables::NoContents() {
  // Never changed: it is always shared (this reference holds it), so a set that changes its
  // contents first takes a copy of its own.
  static const std::shared_ptr<const Contents> none = std::make_shared<const Contents>();
  return none;
}

PROJECTTables::Contents& PROJECTTables::Own() {
  if (contents_.use_count() != 1) contents_ = std::make_shared<Contents>(*contents_);
  // Made by make_shared<Contents> above or by an earlier call, never const itself.
  return const_cast<Contents&>(*contents_);
}

PROJECTTables::Piece::Piece(const Piece& other) : bytes(new char[other.size]), size(other.size), room(other.size) {
  if (size > 0) std::memcpy(bytes.get(), other.bytes.get(), size);
}

PROJECTTables::Contents::Contents(const Contents& from)
    : numeric(from.numeric), text(from.text), files(from.files), kept(from.kept) {
  // Every view lies in one of the source's pieces or strings: find it by address (sorted by
  // where they start) and point at the same offset of this copy of it.
  struct Span {
    const char* begin;
    size_t size;
    const char* target;
  };
  std::vector<Span> spans;
  spans.reserve(from.files.size() + from.kept.size());
  for (size_t i = 0; i < from.files.size(); ++i) spans.push_back({from.files[i].data(), from.files[i].size, files[i].data()});
  for (size_t i = 0; i < from.kept.size(); ++i) spans.push_back({from.kept[i].data(), from.kept[i].size(), kept[i].data()});
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return std::less<const char*>()(a.begin, b.begin); });
  const auto rebase = [&](std::string_view view) -> std::string_view {
    if (view.data() == nullptr) return view;
    auto it = std::upper_bound(spans.begin(), spans.end(), view.data(),
                               [](const char* p, const Span& s) { return std::less<const char*>()(p, s.begin); });
    // An empty view may sit just past the end of its string; the spans are searched backwards
    // from the last one that starts at or before the view.
    while (it != spans.begin()) {
      --it;
      const char* end = it->begin + it->size;
      if (!std::less<const char*>()(end, view.data() + view.size())) {
        return std::string_view(it->target + (view.data() - it->begin), view.size());
      }
    }
    return KeepText(view);  // a view of no kept string: keep a copy of its own
  };
  const auto rebaseNames = [&](NameTable& names) {
    NameTable rebuilt;
    rebuilt.Reserve(names.size());
    names.ForEach([&](std::string_view name, int number) { rebuilt.Insert(rebase(name), number); });
    names = std::move(rebuilt);
  };
  for (Table& table : numeric.tables) table.name = rebase(table.name);
  for (Table& table : text.tables) table.name = rebase(table.name);
  for (std::string_view& cell : text.cells) cell = rebase(cell);
  rebaseNames(numeric.names);
  rebaseNames(text.names);
}

std::string_view PROJECTTables::Contents::KeepText(std::string_view text) {
  kept.emplace_back(text);
  return kept.back();
}

void PROJECTTables::Init(const std::string& path, int /*mode*/) {
  // The file is read once, judged as it is loaded, and let go.
  FileBytes bytes;
  assure(ReadFileBytes(path, bytes), path);
  TrailerCheck integrity(path, bytes.View());
  Load(bytes.View(), integrity);
  original_ = integrity.Passes();
}

void PROJECTTables::InitPair(PROJECTTables& first, const std::string& firstPath, PROJECTTables& second,
                             const std::string& secondPath) {
  // The first file's check keeps its content (a copy of the smaller file, the first in the
  // library's order) for the second's to digest beside its own.
  std::optional<TrailerCheck> firstCheck;
  {
    FileBytes bytes;
    assure(ReadFileBytes(firstPath, bytes), firstPath);
    firstCheck.emplace(firstPath, bytes.View());
    firstCheck->KeepContent();
    first.Load(bytes.View(), *firstCheck);
    firstCheck->HandOver();
  }
  FileBytes bytes;
  assure(ReadFileBytes(secondPath, bytes), secondPath);
  TrailerCheck secondCheck(secondPath, bytes.View());
  secondCheck.DigestBeside(*firstCheck);
  second.Load(bytes.View(), secondCheck);
  first.original_ = firstCheck->Passes();
  second.original_ = secondCheck.Passes();
}

void PROJECTTables::Load(std::string_view file, TrailerCheck& integrity) {
  generation_ = NextGeneration();
  Contents& own = Own();
  // Of the file's bytes the set keeps the names and the single-word text cells alone, copied one
  // after another into pieces of at most kKeptPiece bytes (a table file is mostly the numbers of
  // its cells, which are read into the cells, and its comments).
  Piece* piece = nullptr;
  const auto keep = [&](std::string_view text) __attribute__((always_inline)) -> std::string_view {
    if (piece == nullptr || piece->room - piece->size < text.size()) [[unlikely]] {
      // No more than the rest of the file can hold: a small file takes a piece of its size.
      const auto rest = static_cast<size_t>(file.data() + file.size() - text.data());
      piece = &own.files.emplace_back(std::max(std::min(kKeptPiece, rest), text.size()));
    }
    char* const at = piece->bytes.get() + piece->size;
    bytecopy::Copy(at, text.data(), text.size());
    piece->size += text.size();
    return std::string_view(at, text.size());
  };
  // Room for the file's numeric tables at once, each with a name and a cell or more, so that the
  // numeric names, tables and cells do not grow step by step, each step clearing a larger name
  // table and entering every name again, or moving every table (the few text tables, the cells
  // of tables of more than one, and any table the count misses grow as they come).
  const size_t tableRoom = NumericTablesHint(file);
  own.numeric.names.Reserve(own.numeric.names.size() + tableRoom);
  own.numeric.tables.reserve(own.numeric.tables.size() + tableRoom);
  own.numeric.cells.reserve(own.numeric.cells.size() + tableRoom);
  RecordNumberLimit numberLimit(file);  // beyond it a line is skipped
  // A numeric table's name is entered a few tables after it is read, in the order read (so the
  // first line of a name still keeps it), its slot fetched when it is read: the misses of several
  // names are then waited for at once rather than one after another, each before the next line.
  NamesInFlight inFlight(own.numeric.names);
  // The cells of a numeric table read into the pool after the head, and the table entered; false,
  // with the cells read taken back, when the text holds fewer.
  const auto loadNumeric = [&](const TableLineHead& head, long long count, LibraryLineReader& reader)
                               __attribute__((always_inline)) {
    std::vector<double>& cells = own.numeric.cells;
    Table table{{}, head.rows, head.columns, static_cast<uint32_t>(cells.size()), static_cast<uint32_t>(count)};
    for (long long i = 0; i < count; ++i) {
      double cell = 0;
      if (!reader.ReadNumber(cell)) [[unlikely]] {
        cells.resize(table.first);
        return false;
      }
      cells.push_back(cell);
    }
    table.name = keep(head.name);
    inFlight.Enter(table.name, head.nameHash, head.number);
    Store(own.numeric, table, head.number);
    return true;
  };
  // A numeric table written in the plain form, read in the text of the file: the head's fields
  // and the cells end where they end in the line alone (at a character that none of them holds,
  // which the line's end is), so the read gives what the line's gives; it leaves every other line,
  // and one whose cells the text does not hold, to the reading of the line.
  const char* const fileEnd = file.data() + file.size();
  const auto quick = [&, fileEnd](const char* at, size_t index) __attribute__((flatten)) -> const char* {
    LibraryLineReader reader(std::string_view(at, static_cast<size_t>(fileEnd - at)));
    TableLineHead head;
    if (!reader.ReadPlainTableHead(head) || head.kind != 1 || !numberLimit.Admits(head.number, index, {at, 0}))
      return nullptr;
    // Each cell takes a character at least, and none lies past the line's end: a complete read
    // of the cells is one that the line's own count check admits.
    const long long count = static_cast<long long>(head.rows) * head.columns;
    return loadNumeric(head, count, reader) ? reader.At() : nullptr;
  };
  std::string joined;
  const auto load = [&](std::string_view line, size_t index) {
    if (!line.empty() && line.front() == '$') return;
    LibraryLineReader reader(line);
    TableLineHead head;
    if (!reader.ReadTableHead(head)) return;
    const auto [kind, number, name, nameHash, rows, columns] = head;
    if ((kind != 1 && kind != 2) || !numberLimit.Admits(number, index, line)) return;
    if (rows < 0 || columns < 0) return;
    const long long count = static_cast<long long>(rows) * columns;
    // Every cell takes at least one character: a longer count cannot be complete.
    if (count > static_cast<long long>(reader.Rest().size())) return;
    // A short or unclosed cell text loads nothing: the cells read are taken back.
    if (kind == 1) {
      loadNumeric(head, count, reader);
      return;
    }
    Table table{{}, rows, columns, static_cast<uint32_t>(own.text.cells.size()), static_cast<uint32_t>(count)};
    const size_t keptBefore = own.kept.size();
    for (long long i = 0; i < count; ++i) {
      std::string_view cell;
      if (!reader.ReadQuotedText(cell, joined)) {
        own.text.cells.resize(table.first);
        own.kept.resize(keptBefore);
        return;
      }
      own.text.cells.push_back(cell.data() == joined.data() ? own.KeepText(joined) : keep(cell));
    }
    table.name = keep(name);
    own.text.names.Insert(table.name, nameHash, number);
    Store(own.text, table, number);
  };
  WalkLibraryLines(integrity, file, quick, load);
  inFlight.Finish();
}

bool PROJECTTables::NumberOf(const NameTable& names, std::string_view name, int& number) const {
  if (name.size() > sizeof(RecentName::name)) {
    const int* found = names.Find(name);
    if (found != nullptr) number = *found;
    return found != nullptr;
  }
  uint32_t hash = 2166136261u;  // FNV-1a
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  RecentName& entry = recent_[(hash ^ (hash >> 16)) & (kRecentNames - 1)];
  if (entry.generation == generation_ && entry.names == &names && entry.size == name.size() &&
      std::memcmp(entry.name, name.data(), name.size()) == 0) {
    number = entry.number;
    return true;
  }
  const int* found = names.Find(name);
  if (found == nullptr) return false;
  number = *found;
  entry.generation = generation_;
  entry.names = &names;
  entry.number = number;
  entry.size = static_cast<uint8_t>(name.size());
  std::memcpy(entry.name, name.data(), name.size());
  return true;
}

const PROJECTTables::Table* PROJECTTables::Find(const NameTable& names, const std::vector<Table>& tables,
                                                std::string_view name) const {
  int number = 0;
  const Table* table = NumberOf(names, name, number) ? RecordAt(tables, number) : nullptr;
  if (table == nullptr) NoteMissing(name);
  return table;
}

void PROJECTTables::StopWrongIndex(std::string_view name, int row, int column) {
  StopRun("\n\nWrong index in Table: " + std::string(name) + " R: " + std::to_string(row) + " C: " + std::to_string(column) +
          "\n\n");
}

std::string PROJECTTables::TextAt(const Table* table, int row, int column) const {
  if (table == nullptr) return kMissingText;
  const long long p = CellAt(*table, row, column);
  return p < 0 ? kMissingText : std::string(contents_->text.cells[table->first + static_cast<size_t>(p)]);
}

// The table is one of this set's own contents (`Own` was called before it was found).
void PROJECTTables::SetCell(const Table* table, int row, int column, double value) {
  generation_ = NextGeneration();
  if (table == nullptr) return;
  const long long p = CellAt(*table, row, column);
  if (p >= 0) Own().numeric.cells[table->first + static_cast<size_t>(p)] = value;
}

std::string PROJECTTables::SetTextCell(const Table* table, int row, int column, const std::string& value) {
  generation_ = NextGeneration();
  if (table == nullptr) return kMissingText;
  const long long p = CellAt(*table, row, column);
  if (p < 0) return kMissingText;
  Contents& own = Own();
  own.text.cells[table->first + static_cast<size_t>(p)] = own.KeepText(value);
  return value;
}

bool PROJECTTables::NumericNumberOfNew(KeyName name, int& number) const {
  if (!NumberOf(contents_->numeric.names, name.view(), number)) return false;
  if (name.IsConstant()) contents_->numeric.constants.Enter(name, number);
  return true;
}

PROJECTTables::NumericTable PROJECTTables::Numeric(KeyName name) const {
  NumericTable found;
  found.set_ = this;
  int number = 0;
  found.table_ = NumericNumberOf(name, number) ? RecordAt(contents_->numeric.tables, number) : nullptr;
  if (found.table_ == nullptr) found.missingName_.assign(name.view());
  return found;
}

bool PROJECTTables::HoldsNumeric(std::string_view name) const {
  int number = 0;
  return NumberOf(contents_->numeric.names, name, number) && RecordAt(contents_->numeric.tables, number) != nullptr;
}

double PROJECTTables::NumericTable::Missing() const {
  set_->NoteMissing(missingName_);
  return kMissingNumber;
}

double PROJECTTables::Value(KeyName name, int row, int column) const {
  int number = 0;
  const Table* table = NumericNumberOf(name, number) ? RecordAt(contents_->numeric.tables, number) : nullptr;
  if (table == nullptr) NoteMissing(name);
  return NumberAt(table, row, column);
}

int PROJECTTables::Vint(KeyName name, int row, int column) const {
  return TruncateToInt(Value(name, row, column));
}

std::string PROJECTTables::TValue(std::string_view name, int row, int column) const {
  return TextAt(Find(contents_->text.names, contents_->text.tables, name), row, column);
}

int PROJECTTables::nRows(std::string_view name) const {
  const Table* table = Find(contents_->text.names, contents_->text.tables, name);
  return table == nullptr ? static_cast<int>(kMissingNumber) : table->rows;
}

// A cell is changed in this set's own contents: they are taken before the table is found in them.
void PROJECTTables::ValueMod(std::string_view name, int row, int column, double value) {
  const Contents& own = Own();
  SetCell(Find(own.numeric.names, own.numeric.tables, name), row, column, value);
}

std::string PROJECTTables::TValueMod(std::string_view name, int row, int column, const std::string& value) {
  const Contents& own = Own();
  return SetTextCell(Find(own.text.names, own.text.tables, name), row, column, value);
}

double PROJECTTables::Value(int number, int row, int column) const {
  return NumberAt(RecordAt(contents_->numeric.tables, number), row, column);
}

int PROJECTTables::Vint(int number, int row, int column) const { return TruncateToInt(Value(number, row, column)); }

std::string PROJECTTables::TValue(int number, int row, int column) const {
  return TextAt(RecordAt(contents_->text.tables, number), row, column);
}

void PROJECTTables::ValueMod(int number, int row, int column, double value) {
  SetCell(RecordAt(Own().numeric.tables, number), row, column, value);
}

std::string PROJECTTables::TValueMod(int number, int row, int column, const std::string& value) {
  return SetTextCell(RecordAt(Own().text.tables, number), row, column, value);
}

void PROJECTTables::InsertNTable(const Tabla& table, int number) {
  generation_ = NextGeneration();
  if (number < 0) return;
  Contents& own = Own();
  Table t{own.KeepText(table.name), table.rows, table.columns, static_cast<uint32_t>(own.numeric.cells.size()),
          static_cast<uint32_t>(table.cells.size())};
  own.numeric.cells.insert(own.numeric.cells.end(), table.cells.begin(), table.cells.end());
  Store(own.numeric, t, number);
}

void PROJECTTables::InsertTTable(const Tabla& table, int number) {
  generation_ = NextGeneration();
  if (number < 0) return;
  Contents& own = Own();
  Table t{own.KeepText(table.name), table.rows, table.columns, static_cast<uint32_t>(own.text.cells.size()),
          static_cast<uint32_t>(table.texts.size())};
  for (const std::string& text : table.texts) own.text.cells.push_back(own.KeepText(text));
  Store(own.text, t, number);
}

void PROJECTTables::Clear() {
  generation_ = NextGeneration();
  contents_ = NoContents();
}

std::vector<std::string> PROJECTTables::MissingNames() const { return SortedNames(missingNames_); }

void PROJECTTables::NoteMissing(std::string_view name) const {
  ++missing_;
  if (missingNames_.find(name) != missingNames_.end()) return;
  missingNames_.emplace(std::string(name), 0);
  if (firstMissing_.size() < kFirstMissingKept) firstMissing_.emplace_back(name);
}

void PROJECTTables::List(const Table& table, bool numeric) const {
  // As Tabla::TEST lists a table.
  std::cout << "TEST de TABLA\n";
  for (int r = 0; r < table.rows; ++r) {
    for (int c = 0; c < table.columns; ++c) {
      const size_t p = static_cast<size_t>(r) * static_cast<size_t>(table.columns) + static_cast<size_t>(c);
      if (p >= table.count) continue;
      if (numeric) std::cout << contents_->numeric.cells[table.first + p] << " ";
      else std::cout << contents_->text.cells[table.first + p] << " ";
    }
    std::cout << "\n";
  }
  std::cout << "TEST de TABLA\n";
}

namespace {

std::vector<std::pair<std::string, int>> SortedEntries(const NameTable& names) {
  std::vector<std::pair<std::string, int>> entries;
  names.ForEach([&](std::string_view name, int number) { entries.emplace_back(std::string(name), number); });
  std::sort(entries.begin(), entries.end());
  return entries;
}

}  // namespace

void PROJECTTables::TEST() const {
  std::cout << "Inicio de Test PROJECTTables\n";
  for (const auto& [name, number] : SortedEntries(contents_->numeric.names)) {
    std::cout << name << "\n";
    if (const Table* table = RecordAt(contents_->numeric.tables, number)) List(*table, true);
  }
  for (const auto& [name, number] : SortedEntries(contents_->text.names)) {
    std::cout << name << "\n";
    if (const Table* table = RecordAt(contents_->text.tables, number)) List(*table, false);
  }
  std::cout << "Fin de Test PROJECTTables\n";
}

void PROJECTTables::TEST1() const {
  std::cout << "Inicio de Test PROJECTTables\n";
  for (size_t i = 0; i < contents_->numeric.tables.size(); ++i) {
    std::cout << "table: " << i << "\n";
    List(contents_->numeric.tables[i], true);
  }
  for (size_t i = 0; i < contents_->text.tables.size(); ++i) {
    std::cout << "table: " << i << "\n";
    List(contents_->text.tables[i], false);
  }
  std::cout << "Fin de Test PROJECTTables\n";
}
