// The keyword reads of the data reflection tables: the stored value itself (a row writes its
// text), its code text and code number, its number, and the exact comparison of its text with
// a fixed text that the display conditions make. Every read of a keyword that the object does
// not hold stops the run with the store's message naming object and keyword.
#pragma once

#include <string>
#include <string_view>

#include "core/boc.h"
#include "core/keywordvalue.h"
#include "reports/dataref_table.h"

namespace dataref {

inline const KeywordValue& Held(const BOC& store, int i, std::string_view keyword) { return store.Value(i, keyword); }
inline double Number(const BOC& store, int i, std::string_view keyword) { return store.Value(i, keyword).Number(); }
inline std::string_view CodeText(const BOC& store, int i, std::string_view keyword) {
  return store.Value(i, keyword).CodeText();
}
inline int Code(const BOC& store, int i, std::string_view keyword) { return store.Vcodid(i, keyword); }
// The stored text equals `text` exactly (case and length).
inline bool TextIs(const BOC& store, int i, std::string_view keyword, std::string_view text) {
  const KeywordValue& v = store.Value(i, keyword);
  if (v.type == COD) return v.CodeText() == text;  // a code's text is its stored text
  return v.Text() == text;
}
// The classes whose objects the values of other tables name.
inline constexpr int kConstructionClass = 2;
inline constexpr int kGlassClass = 3;
inline constexpr int kHotWaterClass = 12;
inline constexpr int kSolarCollectorClass = 24;
inline constexpr int kShowerClass = 29;

// The link of a value that names the object at `position`: that position when it holds an object
// of the class named (each of which has a table of its own), kNoLink otherwise, such as for a
// reference left unset, which reads position 0.
inline int LinkTo(const BOC& store, int position, int objectClass) {
  if (position < 0 || position >= store.ObjectCount()) return kNoLink;
  return store.Object(position).classNumber == objectClass ? position : kNoLink;
}

inline const std::string& NameOf(const BOC& store, int i) { return store.Object(i).name; }

}  // namespace dataref
