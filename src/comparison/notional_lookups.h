// The library values that the transforms of a comparison building look up for each of its
// objects: the notional tables' cells and the notional defaults' texts, which depend on nothing
// but the case column and the element kind, so that thousands of zones, walls and windows ask
// the same few dozen of them. While a LookupScope lives (the generation of one comparison
// building) each is looked up once and kept; outside one every call looks it up afresh.
//
// A lookup that misses (a name the library does not hold, a cell outside its table) is never
// kept, so that each miss is counted by the library as it always was.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/keyname.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"

namespace notional {

// Keeps the values looked up while it lives; the generation of one comparison building holds
// one. The library sets must not change while it lives but through their own writes, which a
// table's generation shows (a defaults set has none and is not written while a building is made).
class LookupScope {
 public:
  LookupScope();
  ~LookupScope();
  LookupScope(const LookupScope&) = delete;
  LookupScope& operator=(const LookupScope&) = delete;
};

// A text of the library: a view of the kept text (valid until the scope's next lookup), or the
// text itself outside a scope.
class LibraryText {
 public:
  explicit LibraryText(const std::string* kept) : kept_(kept) {}
  explicit LibraryText(std::string own) : own_(std::move(own)) {}
  std::string_view view() const { return kept_ != nullptr ? std::string_view(*kept_) : std::string_view(own_); }
  operator std::string_view() const { return view(); }  // NOLINT: reads as its text

 private:
  const std::string* kept_ = nullptr;
  std::string own_;
};

// tables.Value(name, row, column) and tables.TValue(name, row, column).
double TableValue(const PROJECTTables& tables, KeyName name, int row, int column);
LibraryText TableText(const PROJECTTables& tables, KeyName name, int row, int column);
// defaults.TValue(name).
LibraryText DefaultText(const PROJECTDefaults& defaults, KeyName name);

}  // namespace notional
