// The keyword reads of the data reflection tables: the stored value itself (a row writes its
// text), its code text and code number, its number, and the exact comparison of its text with
// a fixed text that the display conditions make. Every read of a keyword that the object does
// not hold stops the run with the store's message naming object and keyword.
//
// A report reads some eighty keywords of each of thousands of objects of a dozen classes, each
// named by a string literal: the keyword is taken as a KeyName, which marks a literal constant,
// so that the object's class layout finds its slot by the literal's address alone, and the value
// is then read by slot. Any read that the slot does not settle goes to the store's own read, so
// every value and every stop is the store's.
#pragma once

#include <string>
#include <string_view>

#include "core/boc.h"
#include "core/keyname.h"
#include "core/keywordvalue.h"
#include "reports/dataref_table.h"

namespace dataref {

class Reads {
 public:
  explicit Reads(const BOC& store) : store_(store) {}
  Reads(const Reads&) = delete;
  Reads& operator=(const Reads&) = delete;

  const BOC& Store() const { return store_; }

  // What store.Value(i, keyword) gives. A table reads one object's keywords in turn, so the
  // object last read is kept at hand; a report only reads the store, which stays as it is.
  const KeywordValue& Value(int i, KeyName keyword) const {
    if (lastObject_ == nullptr || i != lastPosition_) {
      lastObject_ = &store_.Object(i);
      lastPosition_ = i;
    }
    const BObject& object = *lastObject_;
    if (const KeywordLayout* layout = object.BoundLayout()) {
      const int slot = layout->Slot(keyword);
      if (slot >= 0) {
        if (const KeywordValue* value = object.FindAt(slot)) return *value;
      }
    }
    return store_.Value(i, keyword);
  }

  int ObjectCount() const { return store_.ObjectCount(); }
  const BObject& Object(int i) const { return store_.Object(i); }
  int Vcodid(int i, KeyName keyword) const { return store_.Vcodid(i, keyword); }
  double V1lnum(int i, KeyName keyword, int n) const { return store_.V1lnum(i, keyword, n); }
  int Vrefid(int i, KeyName keyword) const { return Value(i, keyword).RefIndex(); }

 private:
  const BOC& store_;
  mutable int lastPosition_ = 0;
  mutable const BObject* lastObject_ = nullptr;
};

inline const KeywordValue& Held(const Reads& s, int i, KeyName keyword) { return s.Value(i, keyword); }
inline double Number(const Reads& s, int i, KeyName keyword) { return s.Value(i, keyword).Number(); }
inline std::string_view CodeText(const Reads& s, int i, KeyName keyword) { return s.Value(i, keyword).CodeText(); }
inline int Code(const Reads& s, int i, KeyName keyword) { return s.Vcodid(i, keyword); }
// The stored text equals `text` exactly (case and length).
inline bool TextIs(const Reads& s, int i, KeyName keyword, std::string_view text) {
  const KeywordValue& v = s.Value(i, keyword);
  if (v.type == COD) return v.CodeText() == text;  // a code's text is its stored text
  std::string_view held;
  if (v.HeldText(held)) return held == text;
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
