// The library lookups of a comparison building, kept while it is generated.
#include "comparison/notional_lookups.h"

#include <array>
#include <cstdint>

namespace notional {

namespace {

// One kept lookup: the scope it was kept in, the set and its generation, the name (a literal, by
// its address), the cell.
struct KeptLookup {
  uint64_t scope = 0;
  const void* set = nullptr;
  uint64_t generation = 0;
  const char* name = nullptr;
  int row = 0;
  int column = 0;
  double number = 0;
  std::string text;

  bool Holds(uint64_t sc, const void* s, uint64_t g, const char* n, int r, int c) const {
    return name == n && set == s && row == r && column == c && generation == g && scope == sc;
  }
};

// The kept lookups lie in a small table at the hash of what they were asked for, one to an
// entry: a lookup whose entry another one holds is looked up again and takes the entry.
constexpr size_t kEntries = 256;  // a power of 2
struct KeptLookups {
  std::array<KeptLookup, kEntries> numbers;
  std::array<KeptLookup, kEntries> texts;
};

// The kept lookups, made once for the process: a scope's are those of its number, so a new
// scope starts afresh without clearing them.
KeptLookups& Kept() {
  static KeptLookups* kept = new KeptLookups();
  return *kept;
}
uint64_t lastScope = 0;
KeptLookups* current = nullptr;  // while a scope lives
uint64_t currentScope = 0;

size_t EntryOf(const void* set, const char* name, int row, int column) {
  auto key = reinterpret_cast<uintptr_t>(name) ^ (reinterpret_cast<uintptr_t>(set) >> 4);
  key ^= static_cast<uintptr_t>(static_cast<uint32_t>(row)) * 0x9E3779B1u;
  key ^= static_cast<uintptr_t>(static_cast<uint32_t>(column)) << 20;
  return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 56) & (kEntries - 1);
}

}  // namespace

LookupScope::LookupScope() {
  // Scopes do not nest in a run; an inner one would only start afresh.
  current = &Kept();
  currentScope = ++lastScope;
}

LookupScope::~LookupScope() { current = nullptr; }

double TableValue(const PROJECTTables& tables, KeyName name, int row, int column) {
  if (current == nullptr || !name.IsConstant()) return tables.Value(name, row, column);
  KeptLookup& e = current->numbers[EntryOf(&tables, name.data(), row, column)];
  if (e.Holds(currentScope, &tables, tables.Generation(), name.data(), row, column)) return e.number;
  const long missed = tables.MissingLookups();
  const double x = tables.Value(name, row, column);
  if (tables.MissingLookups() == missed) {
    e.scope = currentScope;
    e.set = &tables;
    e.generation = tables.Generation();
    e.name = name.data();
    e.row = row;
    e.column = column;
    e.number = x;
  }
  return x;
}

LibraryText TableText(const PROJECTTables& tables, KeyName name, int row, int column) {
  if (current == nullptr || !name.IsConstant()) return LibraryText(tables.TValue(name, row, column));
  KeptLookup& e = current->texts[EntryOf(&tables, name.data(), row, column)];
  if (e.Holds(currentScope, &tables, tables.Generation(), name.data(), row, column)) return LibraryText(&e.text);
  const long missed = tables.MissingLookups();
  std::string text = tables.TValue(name, row, column);
  if (tables.MissingLookups() != missed) return LibraryText(std::move(text));
  e.scope = currentScope;
  e.set = &tables;
  e.generation = tables.Generation();
  e.name = name.data();
  e.row = row;
  e.column = column;
  e.text = std::move(text);
  return LibraryText(&e.text);
}

LibraryText DefaultText(const PROJECTDefaults& defaults, KeyName name) {
  if (current == nullptr || !name.IsConstant()) return LibraryText(defaults.TValue(name));
  // A defaults set has no generation: it is the same one throughout a scope.
  KeptLookup& e = current->texts[EntryOf(&defaults, name.data(), 0, 0)];
  if (e.Holds(currentScope, &defaults, 0, name.data(), 0, 0)) return LibraryText(&e.text);
  const long missed = defaults.MissingLookups();
  std::string text = defaults.TValue(name);
  if (defaults.MissingLookups() != missed) return LibraryText(std::move(text));
  e.scope = currentScope;
  e.set = &defaults;
  e.generation = 0;
  e.name = name.data();
  e.row = 0;
  e.column = 0;
  e.text = std::move(text);
  return LibraryText(&e.text);
}

}  // namespace notional
