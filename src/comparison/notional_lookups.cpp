// The library lookups of a comparison building, kept while it is generated.
#include "comparison/notional_lookups.h"

#include <array>
#include <cstdint>

namespace notional {

namespace {

// One kept lookup: the scope it was kept in, the set and its generation, the name (a literal, by
// its address), the cell, and what was found there.
template <class Found>
struct KeptLookup {
  uint64_t scope = 0;
  const void* set = nullptr;
  uint64_t generation = 0;
  const char* name = nullptr;
  int row = 0;
  int column = 0;
  Found found{};

  bool Holds(uint64_t sc, const void* s, uint64_t g, const char* n, int r, int c) const {
    return name == n && set == s && row == r && column == c && generation == g && scope == sc;
  }
  void Keep(uint64_t sc, const void* s, uint64_t g, const char* n, int r, int c) {
    scope = sc;
    set = s;
    generation = g;
    name = n;
    row = r;
    column = c;
  }
};

// The kept lookups lie in two small tables at the hash of what they were asked for, one to an
// entry: a lookup whose entry another one holds is looked up again and takes the entry. They are
// made with the program (no scope makes or clears them): a scope's are those of its number.
constexpr size_t kEntries = 256;  // a power of 2
constinit std::array<KeptLookup<double>, kEntries> keptNumbers{};
std::array<KeptLookup<std::string>, kEntries> keptTexts{};  // a std::string is not constant-initialised by every compiler

uint64_t lastScope = 0;
uint64_t currentScope = 0;  // 0 while no scope lives

size_t EntryOf(const void* set, const char* name, int row, int column) {
  auto key = reinterpret_cast<uintptr_t>(name) ^ (reinterpret_cast<uintptr_t>(set) >> 4);
  key ^= static_cast<uintptr_t>(static_cast<uint32_t>(row)) * 0x9E3779B1u;
  key ^= static_cast<uintptr_t>(static_cast<uint32_t>(column)) << 20;
  return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 56) & (kEntries - 1);
}

}  // namespace

LookupScope::LookupScope() {
  // Scopes do not nest in a run; an inner one would only start afresh.
  currentScope = ++lastScope;
}

LookupScope::~LookupScope() { currentScope = 0; }

double TableValue(const PROJECTTables& tables, KeyName name, int row, int column) {
  if (currentScope == 0 || !name.IsConstant()) return tables.Value(name, row, column);
  KeptLookup<double>& e = keptNumbers[EntryOf(&tables, name.data(), row, column)];
  if (e.Holds(currentScope, &tables, tables.Generation(), name.data(), row, column)) return e.found;
  const long missed = tables.MissingLookups();
  const double x = tables.Value(name, row, column);
  if (tables.MissingLookups() == missed) {
    e.Keep(currentScope, &tables, tables.Generation(), name.data(), row, column);
    e.found = x;
  }
  return x;
}

LibraryText TableText(const PROJECTTables& tables, KeyName name, int row, int column) {
  if (currentScope == 0 || !name.IsConstant()) return LibraryText(tables.TValue(name, row, column));
  KeptLookup<std::string>& e = keptTexts[EntryOf(&tables, name.data(), row, column)];
  if (e.Holds(currentScope, &tables, tables.Generation(), name.data(), row, column)) return LibraryText(&e.found);
  const long missed = tables.MissingLookups();
  std::string text = tables.TValue(name, row, column);
  if (tables.MissingLookups() != missed) return LibraryText(std::move(text));
  e.Keep(currentScope, &tables, tables.Generation(), name.data(), row, column);
  e.found = std::move(text);
  return LibraryText(&e.found);
}

LibraryText DefaultText(const PROJECTDefaults& defaults, KeyName name) {
  if (currentScope == 0 || !name.IsConstant()) return LibraryText(defaults.TValue(name));
  // A defaults set has no generation: it is the same one throughout a scope.
  KeptLookup<std::string>& e = keptTexts[EntryOf(&defaults, name.data(), 0, 0)];
  if (e.Holds(currentScope, &defaults, 0, name.data(), 0, 0)) return LibraryText(&e.found);
  const long missed = defaults.MissingLookups();
  std::string text = defaults.TValue(name);
  if (defaults.MissingLookups() != missed) return LibraryText(std::move(text));
  e.Keep(currentScope, &defaults, 0, name.data(), 0, 0);
  e.found = std::move(text);
  return LibraryText(&e.found);
}

}  // namespace notional
