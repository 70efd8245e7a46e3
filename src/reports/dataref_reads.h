// The keyword reads of the data reflection tables: the stored value itself (a row writes its
// text), its code text and code number, its number, and the exact comparison of its text with
// a fixed text that the display conditions make. Every read of a keyword that the object does
// not hold stops the run with the store's message naming object and keyword.
//
// A report reads some eighty keywords of each of thousands of objects of a dozen classes. A read
// by name finds the keyword's slot in its class's layout each time; here the slot is found once
// for each layout and keyword text of the report's own (its string literals, told apart by their
// address and length) and the value is then read by slot. A reader lives for one report, while
// the store and its layouts stay as they are; any read that the slot does not settle goes to the
// store's own read, so every value and every stop is the store's.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/boc.h"
#include "core/keywordvalue.h"
#include "reports/dataref_table.h"

namespace dataref {

class Reads {
 public:
  explicit Reads(const BOC& store) : store_(store) {}
  Reads(const Reads&) = delete;
  Reads& operator=(const Reads&) = delete;

  const BOC& Store() const { return store_; }

  // What store.Value(i, keyword) gives, for a keyword named by a string literal.
  const KeywordValue& Value(int i, std::string_view keyword) const {
    const BObject& object = store_.Object(i);
    if (const KeywordLayout* layout = object.BoundLayout()) {
      Known& known = known_[Place(layout, keyword.data())];
      if (known.layout != layout || known.keyword != keyword.data() || known.size != keyword.size()) {
        known = {layout, keyword.data(), keyword.size(), layout->Slot(keyword)};
      }
      if (known.slot >= 0) {
        if (const KeywordValue* value = object.FindAt(known.slot)) return *value;
      }
    }
    return store_.Value(i, keyword);
  }

  int ObjectCount() const { return store_.ObjectCount(); }
  const BObject& Object(int i) const { return store_.Object(i); }
  int Vcodid(int i, std::string_view keyword) const { return store_.Vcodid(i, keyword); }
  double V1lnum(int i, std::string_view keyword, int n) const { return store_.V1lnum(i, keyword, n); }
  int Vrefid(int i, std::string_view keyword) const { return Value(i, keyword).RefIndex(); }

 private:
  struct Known {
    const KeywordLayout* layout = nullptr;
    const char* keyword = nullptr;
    size_t size = 0;
    int slot = -1;
  };
  static constexpr size_t kPlaces = 1024;  // a power of 2, well above the keywords of a report
  static size_t Place(const KeywordLayout* layout, const char* keyword) {
    const auto key = (reinterpret_cast<uintptr_t>(keyword) >> 2) ^ (reinterpret_cast<uintptr_t>(layout) >> 6);
    return (key ^ (key >> 11)) & (kPlaces - 1);
  }

  const BOC& store_;
  mutable std::array<Known, kPlaces> known_{};
};

inline const KeywordValue& Held(const Reads& s, int i, std::string_view keyword) { return s.Value(i, keyword); }
inline double Number(const Reads& s, int i, std::string_view keyword) { return s.Value(i, keyword).Number(); }
inline std::string_view CodeText(const Reads& s, int i, std::string_view keyword) {
  return s.Value(i, keyword).CodeText();
}
inline int Code(const Reads& s, int i, std::string_view keyword) { return s.Vcodid(i, keyword); }
// The stored text equals `text` exactly (case and length).
inline bool TextIs(const Reads& s, int i, std::string_view keyword, std::string_view text) {
  const KeywordValue& v = s.Value(i, keyword);
  if (v.type == COD) return v.CodeText() == text;  // a code's text is its stored text
  return v.Text() == text;
}
inline const std::string& NameOf(const Reads& s, int i) { return s.Object(i).name; }

// The classes whose objects the values of other tables name.
inline constexpr int kConstructionClass = 2;
inline constexpr int kGlassClass = 3;
inline constexpr int kHotWaterClass = 12;
inline constexpr int kSolarCollectorClass = 24;
inline constexpr int kShowerClass = 29;

// The link of a value that names the object at `position`: that position when it holds an object
// of the class named (each of which has a table of its own), kNoLink otherwise, such as for a
// reference left unset, which reads position 0.
inline int LinkTo(const Reads& s, int position, int objectClass) {
  if (position < 0 || position >= s.ObjectCount()) return kNoLink;
  return s.Object(position).classNumber == objectClass ? position : kNoLink;
}

}  // namespace dataref
