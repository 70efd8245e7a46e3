// Keyword reads for the loops of the result sections, which read the same keywords of hundreds
// of objects of a few classes. A read by name finds the keyword's slot in the object's class
// layout every time (a hash of the name or a guess checked against it); here the slot is found
// once per layout and the value read by slot. Any read that the slot does not settle (a position
// outside the store, an object without a layout, a keyword outside its layout or not held) goes
// to the store's own read, so every value and every stop of the run is the store's.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "core/boc.h"
#include "reports/kept_code_text.h"

namespace results {

class KeywordRead {
 public:
  KeywordRead() = default;  // of no keyword yet, to be assigned
  explicit KeywordRead(KeyName keyword) : keyword_(keyword) {}

  // What store.Value(i, keyword) gives. The slots and the store's count of objects are
  // remembered, so a reader lives no longer than the section that uses it, while no object is
  // added to the store.
  const KeywordValue& Value(const BOC& store, int i) const {
    if (Inside(store, i)) {
      const BObject& object = store.Object(i);
      if (const KeywordLayout* layout = object.BoundLayout()) {
        const int slot = SlotIn(*layout);
        if (slot >= 0) {
          if (const KeywordValue* value = object.FindAt(slot)) return *value;
        }
      }
    }
    return store.Value(i, keyword_);
  }
  // What store.Vnum(i, keyword) gives.
  double Number(const BOC& store, int i) const { return Value(store, i).Number(); }
  // What store.Vcod(i, keyword) gives, without a string of its own.
  std::string_view CodeText(const BOC& store, int i) const { return Value(store, i).CodeText(); }
  // The number of the code whose text the value holds, as store.Vcodid(i, keyword) gives it.
  // That number follows from the object's class, the keyword and the code text alone, so the
  // store's read is asked once for each class and text met (a few at a time: walls of three
  // kinds, nine orientations) and its answer kept; a text too long to keep is asked each time.
  int CodeNumber(const BOC& store, int i) const {
    if (Inside(store, i)) {
      const BObject& object = store.Object(i);
      if (const KeywordLayout* layout = object.BoundLayout()) {
        const int slot = SlotIn(*layout);
        const KeywordValue* value = slot >= 0 ? object.FindAt(slot) : nullptr;
        if (value != nullptr && value->type == COD) {
          const std::string_view text = value->CodeText();
          for (const KnownCode& known : codes_) {
            if (known.layout == layout && known.classNumber == object.classNumber && known.Holds(text)) {
              return known.number;
            }
          }
          const int number = store.Vcodid(i, keyword_);
          KnownCode& kept = codes_[nextCode_];
          if (kept.Keep(text)) {
            nextCode_ = (nextCode_ + 1) % codes_.size();
            kept.layout = layout;
            kept.classNumber = object.classNumber;
            kept.number = number;
          }
          return number;
        }
      }
    }
    return store.Vcodid(i, keyword_);
  }

  std::string_view Keyword() const { return keyword_.view(); }

 private:
  // Whether i is the position of an object of the store.
  bool Inside(const BOC& store, int i) const {
    if (objects_ < 0) objects_ = store.ObjectCount();
    return static_cast<unsigned>(i) < static_cast<unsigned>(objects_);
  }

  // The slot of the keyword in the layout, from the few layouts met last (the loops read objects
  // of up to three classes by turns).
  int SlotIn(const KeywordLayout& layout) const {
    for (const Known& known : known_) {
      if (known.layout == &layout) return known.slot;
    }
    Known& replaced = known_[next_];
    next_ = (next_ + 1) % known_.size();
    replaced = {&layout, layout.Slot(keyword_)};
    return replaced.slot;
  }

  struct Known {
    const KeywordLayout* layout = nullptr;
    int slot = -1;
  };
  // A code number the store gave, with the class and the text it was given for.
  struct KnownCode : reports::KeptCodeText {
    const KeywordLayout* layout = nullptr;
    int classNumber = 0;
    int number = 0;
  };
  KeyName keyword_ = KeyName(std::string_view());
  mutable int objects_ = -1;  // the store's count of objects, once asked
  mutable std::array<Known, 4> known_{};
  mutable size_t next_ = 0;
  mutable std::array<KnownCode, 8> codes_{};
  mutable size_t nextCode_ = 0;
};

// The keyword's number in each object of `positions`, in their order. A keyword at a time over
// many objects: the values lie apart in a large store, and in a short loop the reads of many
// objects overlap, where reading every keyword of one object before the next waits on memory
// for each in turn.
inline std::vector<double> Numbers(const BOC& store, const KeywordRead& read, const std::vector<int>& positions) {
  std::vector<double> numbers(positions.size());
  for (size_t k = 0; k < positions.size(); ++k) numbers[k] = read.Number(store, positions[k]);
  return numbers;
}

// Months 1 to 12 of a monthly list, as MonthlyList reads them: a shorter list stops the run
// with the store's message for a list read past its end.
inline std::span<const double> MonthlyList(const BOC& store, int position, const KeywordRead& read) {
  const std::span<const double> list = read.Value(store, position).Numbers();
  constexpr int kMonths = 12;
  if (list.size() < kMonths) store.V1lnum(position, read.Keyword(), kMonths - 1);
  return list;
}

}  // namespace results
