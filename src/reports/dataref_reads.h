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

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "core/boc.h"
#include "core/keyname.h"
#include "core/keywordvalue.h"
#include "reports/dataref_table.h"
#include "reports/kept_code_text.h"

namespace dataref {

class Reads {
 public:
  explicit Reads(const BOC& store) : store_(store) {}
  Reads(const Reads&) = delete;
  Reads& operator=(const Reads&) = delete;

  const BOC& Store() const { return store_; }

  // What store.Value(i, keyword) gives. A table reads one object's keywords in turn, so the
  // object last read is kept at hand, and the slots of the keywords (constant names, by their
  // address) in the layouts met in a small table of their own, which the read looks in first;
  // a report only reads the store, which stays as it is. Anything else is read out of line.
  [[gnu::always_inline]] const KeywordValue& Value(int i, KeyName keyword) const {
    if (lastObject_ != nullptr && i == lastPosition_) [[likely]] {
      const KeywordLayout* layout = lastObject_->BoundLayout();
      const KnownSlot& known = slots_[SlotPlace(keyword.data(), layout)];
      if (known.keyword == keyword.data() && known.layout == layout && known.size == keyword.size()) [[likely]] {
        if (const KeywordValue* value = lastObject_->FindAt(known.slot)) [[likely]] return *value;
      }
    }
    return ValueOfNew(i, keyword);
  }

  int ObjectCount() const { return store_.ObjectCount(); }
  const BObject& Object(int i) const { return store_.Object(i); }
  // What store.Vcodid(i, keyword) gives. That number follows from the object's class, the
  // keyword and the code text alone, so the store's answers are kept for the classes, keywords
  // and texts last met (a report asks a few dozen conditions of thousands of objects); a text
  // too long to keep is asked each time.
  int Vcodid(int i, KeyName keyword) const {
    const BObject& object = ObjectAt(i);
    const KeywordLayout* layout = object.BoundLayout();
    const int slot = layout != nullptr ? SlotIn(layout, keyword) : -1;
    const KeywordValue* value = slot >= 0 ? object.FindAt(slot) : nullptr;
    if (value == nullptr || value->type != COD) return store_.Vcodid(i, keyword);
    const std::string_view text = value->CodeText();
    KnownCode& known = codes_[CodePlace(keyword.data(), layout)];
    if (known.keyword == keyword.data() && known.layout == layout && known.classNumber == object.classNumber &&
        known.Holds(text)) {
      return known.number;
    }
    const int number = store_.Vcodid(i, keyword);
    if (keyword.IsConstant() && known.Keep(text)) {
      known.keyword = keyword.data();
      known.layout = layout;
      known.classNumber = object.classNumber;
      known.number = number;
    }
    return number;
  }
  double V1lnum(int i, KeyName keyword, int n) const { return store_.V1lnum(i, keyword, n); }
  int Vrefid(int i, KeyName keyword) const { return Value(i, keyword).RefIndex(); }

 private:
  // Value, for another object than the last read, a slot not yet kept, or a keyword the slot
  // does not settle.
  [[gnu::noinline]] const KeywordValue& ValueOfNew(int i, KeyName keyword) const {
    const BObject& object = ObjectAt(i);
    if (const KeywordLayout* layout = object.BoundLayout()) {
      const int slot = SlotIn(layout, keyword);
      if (slot >= 0) {
        if (const KeywordValue* value = object.FindAt(slot)) return *value;
      }
    }
    return store_.Value(i, keyword);
  }

  // The keyword's slot in the layout: from the table of slots kept, or found and kept there.
  int SlotIn(const KeywordLayout* layout, KeyName keyword) const {
    KnownSlot& known = slots_[SlotPlace(keyword.data(), layout)];
    if (known.keyword == keyword.data() && known.layout == layout && known.size == keyword.size()) return known.slot;
    const int slot = layout->Slot(keyword);
    if (slot >= 0 && keyword.IsConstant()) known = {keyword.data(), layout, keyword.size(), slot};
    return slot;
  }

  // The slot of a constant name in a layout, found once.
  struct KnownSlot {
    const char* keyword = nullptr;
    const KeywordLayout* layout = nullptr;
    size_t size = 0;
    int slot = 0;
  };
  static constexpr size_t kSlotPlaces = 256;  // a power of 2
  static size_t SlotPlace(const char* keyword, const KeywordLayout* layout) {
    const auto key = (reinterpret_cast<uintptr_t>(keyword) >> 1) ^ (reinterpret_cast<uintptr_t>(layout) >> 4);
    return (key ^ (key >> 9)) & (kSlotPlaces - 1);
  }

  // The object at position i, which becomes the last read. The one read before it is kept too:
  // a table's conditions read another object (a zone's table the compliance object, a window's
  // its wall) between the rows of its own.
  const BObject& ObjectAt(int i) const {
    if (lastObject_ == nullptr || i != lastPosition_) {
      std::swap(lastObject_, otherObject_);
      std::swap(lastPosition_, otherPosition_);
      if (lastObject_ == nullptr || i != lastPosition_) {
        lastObject_ = &store_.Object(i);
        lastPosition_ = i;
      }
    }
    return *lastObject_;
  }

  // A code number the store gave, with the keyword (a constant name, by its address), the class
  // and the text it was given for: one for each keyword and layout, the last met.
  struct KnownCode : reports::KeptCodeText {
    const char* keyword = nullptr;
    const KeywordLayout* layout = nullptr;
    int classNumber = 0;
    int number = 0;
  };
  static constexpr size_t kCodePlaces = 64;  // a power of 2, above the code keywords of a report
  static size_t CodePlace(const char* keyword, const KeywordLayout* layout) {
    const auto key = (reinterpret_cast<uintptr_t>(keyword) >> 2) ^ (reinterpret_cast<uintptr_t>(layout) >> 6);
    return (key ^ (key >> 7)) & (kCodePlaces - 1);
  }

  const BOC& store_;
  mutable int lastPosition_ = 0;
  mutable const BObject* lastObject_ = nullptr;
  mutable int otherPosition_ = 0;
  mutable const BObject* otherObject_ = nullptr;
  mutable std::array<KnownCode, kCodePlaces> codes_{};
  mutable std::array<KnownSlot, kSlotPlaces> slots_{};
};

// Inline at every row, as Value is: a table reads dozens of keywords of each of thousands of
// objects, and a call for each read cost as much as the read of a keyword its object holds.
[[gnu::always_inline]] inline const KeywordValue& Held(const Reads& s, int i, KeyName keyword) {
  return s.Value(i, keyword);
}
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

// The link of a row of table t whose value is the reference keyword of object i: LinkTo the
// object it names on the page, and none in the CSV file, which shows no links (so that its rows
// need not look for the object).
inline int PageLink(const Table& t, const Reads& s, int i, KeyName keyword, int objectClass) {
  return t.Html() ? LinkTo(s, s.Vrefid(i, keyword), objectClass) : kNoLink;
}

}  // namespace dataref
