// One object of a building description: its name, its class and its keyword values.
//
// An object holds only the values it was given or that were written into it. Once the store
// has filled its defaults, an object answers for every keyword of its class: a keyword it does
// not hold reads the class's default value, shared by every object of the class, until a value
// is written, which the object then holds itself.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/cvline.h"
#include "core/keyname.h"
#include "core/keywordvalue.h"
#include "core/sline.h"
#include "core/sourcelines.h"

// The default value of every slot of a class's keyword layout.
using SlotDefaults = std::vector<KeywordValue>;

// Where the values of an object lie in the blocks of OwnValues (below).
namespace own_values {

// The growing blocks come in pairs of 2, 4, 8 and 16 values, which together hold the first
// kGrowingValues values after a reserved block; every block after them holds kLargestBlock.
inline constexpr size_t kGrowingBlocks = 8;
inline constexpr size_t kGrowingValues = 60;
inline constexpr size_t kLargestBlock = 32;
// Where value j after a reserved block lies: its growing block and its place in that block.
struct GrowingPlace {
  size_t block;
  size_t offset;
};
constexpr GrowingPlace PlaceAfterFirst(size_t j) {
  if (j >= kGrowingValues) {
    const size_t k = j - kGrowingValues;
    return {kGrowingBlocks + k / kLargestBlock, k % kLargestBlock};
  }
  // Pair p (sizes 2 << p) begins at j = (4 << p) - 4, so j + 4 has its highest bit at p + 2.
  const size_t q = j + 4;
  const auto p = static_cast<size_t>(std::bit_width(q)) - 3;
  const size_t inPair = q - (size_t{4} << p);
  const size_t room = size_t{2} << p;
  const size_t second = inPair >= room ? 1 : 0;
  return {2 * p + second, inPair - second * room};
}
// The places of the values of the growing blocks, worked out once.
struct SmallPlace {
  uint8_t block;
  uint8_t offset;
};
inline constexpr std::array<SmallPlace, kGrowingValues> kGrowingPlaces = [] {
  std::array<SmallPlace, kGrowingValues> places{};
  for (size_t j = 0; j < kGrowingValues; ++j) {
    const GrowingPlace place = PlaceAfterFirst(j);
    places[j] = SmallPlace{static_cast<uint8_t>(place.block), static_cast<uint8_t>(place.offset)};
  }
  return places;
}();

}  // namespace own_values

// The values an object holds itself, so that a reference to one stays valid while later values
// are added; an empty list takes no room beyond its own. The values lie side by side in blocks
// that never move. The first block can be sized to the values an object is known to get (those
// of its input, when the store takes it in), so an object that the calculation never writes to
// holds no spare room. The later blocks hold 2, 2, 4, 4, 8, 8, 16 and 16 values, then 32 each:
// of the values added after the first block at most half plus one are room left unused, never
// more than 31, an object that the calculation writes hundreds of values into pays one heap block
// per 32 values, and a value's block and place follow from its position by arithmetic. So does
// the number of blocks and the room of each: the list keeps only where each block is, the first
// one inline, since most objects never get a second.
class OwnValues {
 public:
  OwnValues() = default;
  OwnValues(const OwnValues& other) { *this = other; }
  OwnValues& operator=(const OwnValues& other) {
    if (this == &other) return *this;
    clear();
    reserve(other.size_);
    for (size_t i = 0; i < other.size_; ++i) push_back(KeywordValue(other[i]));
    return *this;
  }
  OwnValues(OwnValues&& other) noexcept { Swap(other); }
  OwnValues& operator=(OwnValues&& other) noexcept {
    if (this == &other) return *this;
    clear();
    Swap(other);
    return *this;
  }
  ~OwnValues() { clear(); }

  size_t size() const { return size_; }
  // Inline for the empty list (a moved-from object's, say), which has no block: every block
  // begins with block 0, so a list without it holds nothing.
  void clear() {
    if (first_ != nullptr) Release();
  }
  // Room for `count` values in the first block, when nothing is held yet; otherwise nothing.
  void reserve(size_t count);
  [[gnu::always_inline]] KeywordValue& operator[](size_t i) { return *At(i); }
  [[gnu::always_inline]] const KeywordValue& operator[](size_t i) const { return *At(i); }
  void push_back(KeywordValue&& value);
  // push_back of a value that the first block, sized by reserve, has room for: the short way of an
  // object taking in its input. False, the value left as it is, where that block has no room.
  [[gnu::always_inline]] bool PushIntoReserved(KeywordValue&& value) {
    if (size_ >= firstRoom_) return false;
    ::new (static_cast<void*>(next_++)) KeywordValue(std::move(value));  // first_ + size_
    ++size_;
    return true;
  }
  // A value made by default at the end, to be filled in place: inline while the last block has
  // room, which is for all but one value of each block.
  [[gnu::always_inline]] KeywordValue& emplace_back() {
    if (next_ == blockEnd_ || size_ == UINT32_MAX) [[unlikely]] return EmplaceInNewBlock();
    KeywordValue* room = ::new (static_cast<void*>(next_++)) KeywordValue();
    ++size_;
    return *room;
  }

 private:
  // A value of the first block, the one a reserved object holds all its input in, is found
  // inline, and so is one of the growing blocks, by the table of their places, and one of the
  // blocks after them, by the shift and mask of their size, a power of 2: no call, so that a read
  // through it keeps no registers across one.
  [[gnu::always_inline]] KeywordValue* At(size_t i) const {
    if (i < firstRoom_) return first_ + i;
    const size_t j = i - firstRoom_;
    if (j < own_values::kGrowingValues) [[likely]] {
      const own_values::SmallPlace place = own_values::kGrowingPlaces[j];
      return BlockAt(Reserved() + place.block) + place.offset;
    }
    static_assert(std::has_single_bit(own_values::kLargestBlock));
    const size_t k = j - own_values::kGrowingValues;
    // Block Reserved() + kGrowingBlocks + k / kLargestBlock, which is never block 0.
    return later_[Reserved() + own_values::kGrowingBlocks + k / own_values::kLargestBlock - 1] +
           k % own_values::kLargestBlock;
  }
  static own_values::GrowingPlace PlaceOf(size_t j) {
    if (j < own_values::kGrowingValues) return {own_values::kGrowingPlaces[j].block, own_values::kGrowingPlaces[j].offset};
    return own_values::PlaceAfterFirst(j);
  }
  [[gnu::always_inline]] KeywordValue* BlockAt(size_t b) const { return b == 0 ? first_ : later_[b - 1]; }
  size_t Reserved() const { return firstRoom_ > 0 ? 1 : 0; }
  size_t BlockRoom(size_t b) const;
  // Makes block b, the one after the last made.
  void AddBlock(size_t b);
  // Where the next value goes, its block made if it is the first there.
  KeywordValue* Room();
  KeywordValue& EmplaceInNewBlock();
  void Swap(OwnValues& other) noexcept;
  // Destroys the values block by block and gives back the blocks and the table of later ones.
  void Release();

  KeywordValue* first_ = nullptr;   // block 0
  KeywordValue** later_ = nullptr;  // blocks 1, 2, ...: room for four, or the next power of 2 of their count
  // Where the next value goes in the last block made, and that block's end: equal when it is
  // full (or none is made), so that the next value makes the next block.
  KeywordValue* next_ = nullptr;
  KeywordValue* blockEnd_ = nullptr;
  uint32_t size_ = 0;
  uint32_t firstRoom_ = 0;  // the room of a first block that reserve sized, 0 without one
};

class BObject {
 public:
  std::string name = " ";   // the text between the quotes of its header line
  int classNumber = 0;      // the definition file's number of its class (from 1)
  SourceLines sourceLines;  // copies of its input lines; none for objects made in code

  BObject() = default;
  // A copy holds everything of its own but the layout, the defaults and the class name, which
  // are shared and never change.
  BObject(const BObject& other);
  BObject& operator=(const BObject& other) {
    if (this != &other) *this = BObject(other);
    return *this;
  }
  BObject(BObject&&) noexcept = default;
  BObject& operator=(BObject&&) noexcept = default;

  // Name and class name one blank, class number 0, no keyword values, no source lines.
  void Reset();

  // The class name as written on the header line, which is the name of a class of the
  // definition file for an object read from an input file.
  const std::string& ClassName() const { return *className_; }
  // Every object names its class and a building has a few dozen classes, so an object holds a
  // pointer to a name kept once for the whole run rather than a copy of its own. A kept name
  // never goes away: an object copied into another store, or outliving the store it came from,
  // still names its class.
  void SetClassName(std::string_view className);
  // The class name of `other`, the name kept for it shared without looking it up.
  void SetClassNameOf(const BObject& other) { className_ = other.className_; }

  // Attaches the keyword layout of the object's class, so that values are held by slot.
  // Values already held (defaults included) are kept. A store binds every object appended to it.
  void Bind(const std::shared_ptr<const KeywordLayout>& layout);

  // From now on every keyword of the layout that the object does not hold reads its value in
  // `defaults` (by slot of the layout the object is bound to).
  void FillFrom(const std::shared_ptr<const SlotDefaults>& defaults);
  const std::shared_ptr<const SlotDefaults>& Defaults() const { return defaults_; }

  // The value held under the keyword (or the default it reads), or nullptr.
  const KeywordValue* Find(KeyName keyword) const {
    if (layout_) {
      const int slot = layout_->Slot(keyword);
      if (slot >= 0) return FindAt(slot);
    }
    return FindExtra(keyword);
  }
  // Find by the inline way alone, for a constant name that the layout has been asked before (see
  // KeywordLayout::KnownSlot): the value, or nullptr where Find has more to do. It calls nothing,
  // so that a read taking it needs no registers kept across a call.
  [[gnu::always_inline]] const KeywordValue* FindKnown(KeyName keyword) const {
    const KeywordLayout* layout = layout_.get();
    if (layout == nullptr) return nullptr;
    const int slot = layout->KnownSlot(keyword);
    if (slot < 0) return nullptr;
    if (index_[static_cast<size_t>(slot)] != kNone) {  // a bound object has its index
      return &values_[static_cast<size_t>(index_[static_cast<size_t>(slot)])];
    }
    return DefaultAt(slot);
  }
  // The value under the keyword, to be changed: a default that the object reads becomes a value
  // of its own first. nullptr when the object does not hold the keyword.
  KeywordValue* Change(KeyName keyword);
  bool Holds(KeyName keyword) const { return Find(keyword) != nullptr; }
  // True when the object holds a value of its own under the keyword (not a default it reads).
  bool Owns(KeyName keyword) const;

  // Stores the value under the keyword unless the object already holds that keyword
  // (one value per name: the first stays). Returns true when it was stored.
  bool Insert(std::string_view keyword, const KeywordValue& value);
  // The same, taking the value over when it is stored.
  bool Insert(std::string_view keyword, KeywordValue&& value);
  // The same by slot of the layout the object is bound to.
  bool InsertAt(int slot, KeywordValue&& value) {
    if (OwnAt(slot) != nullptr || defaults_) return false;
    // An object taking in its input keyword after keyword: its slots are indexed from the first,
    // and its values go into the room reserved for them.
    if (index_ && values_.size() < static_cast<size_t>(INT16_MAX)) {
      const auto at = static_cast<int16_t>(values_.size());
      if (values_.PushIntoReserved(std::move(value))) {
        index_[static_cast<size_t>(slot)] = at;
        return true;
      }
    }
    Place(slot, std::move(value));
    return true;
  }
  // Stores the value under the keyword, replacing a held one.
  void Set(std::string_view keyword, const KeywordValue& value);
  void Set(std::string_view keyword, KeywordValue&& value);

  // The same by slot, for a caller that has found the keyword's slot in the layout the object
  // is bound to (BoundLayout()->Slot) once for several uses.
  const KeywordLayout* BoundLayout() const { return layout_.get(); }
  [[gnu::always_inline]] const KeywordValue* FindAt(int slot) const {
    if (const KeywordValue* own = OwnAt(slot)) return own;
    return defaults_ ? &(*defaults_)[static_cast<size_t>(slot)] : nullptr;
  }
  void SetAt(int slot, KeywordValue&& value) { Place(slot, std::move(value)); }
  // A new value of the object's own in a slot where it holds none (it reads the default there, or
  // nothing), made by default for the caller to fill. Inline once the object has its index.
  [[gnu::always_inline]] KeywordValue& AddAt(int slot) {
    if (!index_ || values_.size() >= static_cast<size_t>(INT16_MAX)) [[unlikely]] return AddFirstAt(slot);
    index_[static_cast<size_t>(slot)] = static_cast<int16_t>(values_.size());
    return values_.emplace_back();
  }
  // The default value the object reads in a slot where it holds none of its own, or nullptr.
  [[gnu::always_inline]] const KeywordValue* DefaultAt(int slot) const {
    return defaults_ ? &(*defaults_)[static_cast<size_t>(slot)] : nullptr;
  }
  // The object's own value in the slot, to be changed in place; nullptr when it holds none there
  // (it reads the default, or nothing).
  [[gnu::always_inline]] KeywordValue* OwnToChangeAt(int slot) { return const_cast<KeywordValue*>(OwnAt(slot)); }

  size_t KeywordCount() const;
  // Room for the values an object is about to be given (its input's keywords), taken before the
  // first, so that they lie in one block with no room to spare.
  void ReserveValues(size_t count) { values_.reserve(count); }

  // Calls f(name, value) for every held keyword (defaults read included) in ascending byte
  // order of the name.
  template <class F>
  void ForEachByName(F f) const;
  // Calls f(slot, value) for every slot of the bound layout in which the object holds a value or
  // reads a default, in ascending byte order of the names: ForEachByName without the keywords
  // outside the layout, for a caller that works by slot.
  template <class F>
  void ForEachSlotByName(F f) const;
  // Calls f(slot, value) for every slot of the bound layout in which the object holds a value of
  // its own, in slot order.
  template <class F>
  void ForEachOwnSlot(F f) const;
  // Calls f(name, value) for every value the object holds itself, open to change, in no
  // particular order; f adds no value.
  template <class F>
  void ForEachOwn(F f);
  // The same in two parts: f(slot, value) for the values under the slots of the bound layout, and
  // f(name, value) for those under keywords outside it. f changes values but adds none.
  template <class F>
  void ForEachOwnInLayout(F f);
  template <class F>
  void ForEachOwnOutsideLayout(F f);

 private:
  static constexpr int16_t kNone = -1;
  using ExtraKeywords = std::map<std::string, KeywordValue, std::less<>>;

  // The object's own value in a slot of its layout, or nullptr.
  [[gnu::always_inline]] const KeywordValue* OwnAt(int slot) const {
    if (index_[static_cast<size_t>(slot)] == kNone) return nullptr;  // a bound object has its index
    return &values_[static_cast<size_t>(index_[static_cast<size_t>(slot)])];
  }
  KeywordValue& Place(int slot, KeywordValue&& value);
  // AddAt of an object without an index yet, or holding all the values it can.
  KeywordValue& AddFirstAt(int slot);
  // ForEachOwnSlot and ForEachOwnInLayout: f(slot, value) for the object's own values under the
  // slots of its layout, in slot order, the value const as the object is.
  template <class Self, class F>
  static void EachOwnSlot(Self& object, F f);
  // A new index of the bound layout's slots, every one kNone; a copy of `from` where given.
  void MakeIndex(const int16_t* from = nullptr);
  // The number of slots of the bound layout, which is the length of index_ once it is made.
  size_t SlotCount() const { return layout_ ? layout_->names.size() : 0; }
  // The value under a keyword outside the layout, or nullptr. Kept out of line: objects made in
  // code alone have such keywords, and a search of the map inside Find would make every read pay
  // for the registers it needs.
  [[gnu::noinline]] KeywordValue* FindExtra(std::string_view keyword) const;
  ExtraKeywords& Extra() {
    if (!extra_) extra_ = std::make_unique<ExtraKeywords>();
    return *extra_;
  }

  static const std::string kBlankClassName;  // " "
  const std::string* className_ = &kBlankClassName;  // a kept name (see SetClassName)
  std::shared_ptr<const KeywordLayout> layout_;
  // The index is a block of the C library's, made and given back by one call each.
  struct FreeIndex {
    void operator()(int16_t* index) const { std::free(index); }
  };
  // By slot: the position in values_, or kNone. Made whenever the object is bound to a layout
  // (Bind, Reset, a copy), so that a read by slot needs no test of it; none without a layout.
  std::unique_ptr<int16_t[], FreeIndex> index_;
  OwnValues values_;  // the object's own values, in the order they came
  std::shared_ptr<const SlotDefaults> defaults_;  // what the slots it does not hold read, once filled
  // Keywords outside the layout, which only objects made in code can have: none for nearly every
  // object, so the map is made for the first.
  std::unique_ptr<ExtraKeywords> extra_;
};

template <class F>
void BObject::ForEachByName(F f) const {
  static const ExtraKeywords kNoExtra;
  const ExtraKeywords& extras = extra_ ? *extra_ : kNoExtra;
  auto extra = extras.begin();
  if (layout_) {
    for (int slot : layout_->slotsByName) {
      const KeywordValue* v = OwnAt(slot);
      if (v == nullptr && defaults_) v = &(*defaults_)[static_cast<size_t>(slot)];
      if (v == nullptr) continue;
      const std::string& keyword = layout_->names[static_cast<size_t>(slot)];
      for (; extra != extras.end() && extra->first < keyword; ++extra) f(extra->first, extra->second);
      f(keyword, *v);
    }
  }
  for (; extra != extras.end(); ++extra) f(extra->first, extra->second);
}

template <class F>
void BObject::ForEachSlotByName(F f) const {
  if (!layout_) return;
  // f changes nothing of the object, so what the slots are found in is read once.
  const int16_t* index = index_.get();
  const SlotDefaults* defaults = defaults_.get();
  for (const int slot : layout_->slotsByName) {
    const auto s = static_cast<size_t>(slot);
    if (index != nullptr && index[s] != kNone) {
      f(slot, values_[static_cast<size_t>(index[s])]);
    } else if (defaults != nullptr) {
      f(slot, (*defaults)[s]);
    }
  }
}

template <class F>
void BObject::ForEachOwnSlot(F f) const {
  EachOwnSlot(*this, f);
}

template <class F>
void BObject::ForEachOwn(F f) {
  ForEachOwnInLayout([&](int slot, KeywordValue& v) { f(layout_->names[static_cast<size_t>(slot)], v); });
  ForEachOwnOutsideLayout(f);
}

template <class F>
void BObject::ForEachOwnInLayout(F f) {
  EachOwnSlot(*this, f);
}

template <class Self, class F>
void BObject::EachOwnSlot(Self& object, F f) {
  const int16_t* index = object.index_.get();
  if (index == nullptr) return;
  // Every value of its own that the object holds under a slot is in values_, and f adds none: the
  // walk ends at the last of them.
  const size_t slots = object.SlotCount();
  size_t left = object.values_.size();
  for (size_t s = 0; s < slots && left > 0; ++s) {
    if (index[s] != kNone) {
      f(static_cast<int>(s), object.values_[static_cast<size_t>(index[s])]);
      --left;
    }
  }
}

template <class F>
void BObject::ForEachOwnOutsideLayout(F f) {
  if (extra_) {
    for (auto& [keyword, v] : *extra_) f(keyword, v);
  }
}
