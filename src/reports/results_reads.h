// Keyword reads for the loops of the result sections, which read the same keywords of hundreds
// of objects of a few classes. A read by name finds the keyword's slot in the object's class
// layout every time (a hash of the name or a guess checked against it); here the slot is found
// once per layout and the value read by slot. Any read that the slot does not settle (a position
// outside the store, an object without a layout, a keyword outside its layout or not held) goes
// to the store's own read, so every value and every stop of the run is the store's.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "core/boc.h"

namespace results {

class KeywordRead {
 public:
  KeywordRead() = default;  // of no keyword yet, to be assigned
  explicit KeywordRead(KeyName keyword) : keyword_(keyword) {}

  // What store.Value(i, keyword) gives. The slots are remembered by layout, so a reader lives
  // no longer than the section that uses it, while no object is added to the store.
  const KeywordValue& Value(const BOC& store, int i) const {
    if (i >= 0 && i < store.ObjectCount()) {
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
  // The number of the code whose text the value holds: the store's own read, which finds the
  // value and the keyword's codes under one slot.
  int CodeNumber(const BOC& store, int i) const { return store.Vcodid(i, keyword_); }

  std::string_view Keyword() const { return keyword_.view(); }

 private:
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
  KeyName keyword_ = KeyName(std::string_view());
  mutable std::array<Known, 4> known_{};
  mutable size_t next_ = 0;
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
