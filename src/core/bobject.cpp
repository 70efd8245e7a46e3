#include "core/bobject.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>
#include <unordered_set>

namespace {

// The class names that objects point to, each kept once and never dropped. Names come from the
// classes of definition files and from objects made in code, so there are few.
const std::string* KeptClassName(std::string_view name) {
  using Names = std::unordered_set<std::string, StringHash, std::equal_to<>>;
  static Names* const names = new Names();  // never destroyed, so no object outlives its name
  auto it = names->find(name);
  if (it == names->end()) it = names->emplace(name).first;
  return &*it;
}

// The room of the table of later blocks when it is first made: a power of 2.
constexpr size_t kFirstLaterBlocks = 4;

}  // namespace

using own_values::GrowingPlace;
using own_values::kGrowingBlocks;
using own_values::kLargestBlock;
using own_values::PlaceAfterFirst;

size_t OwnValues::BlockRoom(size_t b) const {
  if (b < Reserved()) return firstRoom_;
  // Growing block g (from 0, counted after a reserved block).
  const size_t g = b - Reserved();
  return g < kGrowingBlocks ? size_t{2} << (g / 2) : kLargestBlock;
}

void OwnValues::AddBlock(size_t b) {
  // The blocks are the C library's, like the table of them, so that each is made and given back
  // by one call.
  const size_t room = BlockRoom(b);
  auto* values = static_cast<KeywordValue*>(std::malloc(room * sizeof(KeywordValue)));
  if (values == nullptr) throw std::bad_alloc();
  if (b == 0) {
    first_ = values;
    next_ = values;
    blockEnd_ = values + room;
    return;
  }
  // The table of later blocks starts with room for kFirstLaterBlocks of them (an object that
  // set-up writes into takes a few) and doubles when it is full, which is when their count is a
  // power of 2.
  const size_t held = b - 1;
  if (held == 0 || (held >= kFirstLaterBlocks && std::has_single_bit(held))) {
    const size_t tableRoom = held == 0 ? kFirstLaterBlocks : 2 * held;
    auto* table = static_cast<KeywordValue**>(std::realloc(later_, tableRoom * sizeof *later_));
    if (table == nullptr) {
      std::free(values);
      throw std::bad_alloc();
    }
    later_ = table;
  }
  later_[held] = values;
  next_ = values;
  blockEnd_ = values + room;
}

void OwnValues::reserve(size_t count) {
  if (size_ > 0 || first_ != nullptr || count == 0) return;
  if (count > UINT32_MAX) throw std::length_error("too many keyword values");
  firstRoom_ = static_cast<uint32_t>(count);
  AddBlock(0);
}

void OwnValues::push_back(KeywordValue&& value) {
  if (size_ == UINT32_MAX) throw std::length_error("too many keyword values");
  ::new (static_cast<void*>(Room())) KeywordValue(std::move(value));
  ++size_;
}

KeywordValue& OwnValues::EmplaceInNewBlock() {
  if (size_ == UINT32_MAX) throw std::length_error("too many keyword values");
  KeywordValue* room = ::new (static_cast<void*>(Room())) KeywordValue();
  ++size_;
  return *room;
}

KeywordValue* OwnValues::Room() {
  if (next_ != blockEnd_) return next_++;
  // The last block is full (or there is none): the value begins the next one.
  AddBlock(Reserved() + PlaceOf(size_ - firstRoom_).block);
  return next_++;
}

void OwnValues::Release() {
  // A block at a time, without working out each value's place: the blocks before the last are
  // full, a block's room follows from the one before it, and a value whose payload and text are
  // held in the value itself has nothing to free. Only a reserved first block may hold no value.
  size_t left = size_;
  size_t b = 0;
  if (firstRoom_ > 0) {
    const size_t held = std::min<size_t>(firstRoom_, left);
    std::destroy_n(first_, held);
    left -= held;
    std::free(first_);
    b = 1;
  }
  for (size_t g = 0; left > 0; ++g, ++b) {
    const size_t room = g < kGrowingBlocks ? size_t{2} << (g / 2) : kLargestBlock;
    KeywordValue* block = BlockAt(b);
    const size_t held = std::min(room, left);
    std::destroy_n(block, held);
    left -= held;
    std::free(block);
  }
  if (later_ != nullptr) std::free(later_);
  first_ = nullptr;
  later_ = nullptr;
  next_ = nullptr;
  blockEnd_ = nullptr;
  size_ = 0;
  firstRoom_ = 0;
}

void OwnValues::Swap(OwnValues& other) noexcept {
  std::swap(first_, other.first_);
  std::swap(later_, other.later_);
  std::swap(next_, other.next_);
  std::swap(blockEnd_, other.blockEnd_);
  std::swap(size_, other.size_);
  std::swap(firstRoom_, other.firstRoom_);
}

const std::string BObject::kBlankClassName(" ");

BObject::BObject(const BObject& other)
    : name(other.name),
      classNumber(other.classNumber),
      sourceLines(other.sourceLines),
      className_(other.className_),
      layout_(other.layout_),
      values_(other.values_),
      defaults_(other.defaults_),
      extra_(other.extra_ ? std::make_unique<ExtraKeywords>(*other.extra_) : nullptr) {
  if (other.index_) MakeIndex(other.index_.get());
}

void BObject::MakeIndex(const int16_t* from) {
  const size_t slots = SlotCount();
  auto* index = static_cast<int16_t*>(std::malloc(std::max<size_t>(slots, 1) * sizeof(int16_t)));
  if (index == nullptr) throw std::bad_alloc();
  if (from != nullptr) std::copy_n(from, slots, index);
  else std::fill_n(index, slots, kNone);
  index_.reset(index);
}

void BObject::SetClassName(std::string_view className) { className_ = KeptClassName(className); }

void BObject::Reset() {
  name.assign(1, ' ');
  className_ = &kBlankClassName;
  classNumber = 0;
  sourceLines.clear();
  index_.reset();
  values_.clear();
  defaults_.reset();
  extra_.reset();
  if (layout_) MakeIndex();  // still bound: its slots hold nothing
}

void BObject::Bind(const std::shared_ptr<const KeywordLayout>& layout) {
  if (layout == layout_) return;
  if (!layout_ && !extra_ && !defaults_ && values_.size() == 0) {
    // An object that holds nothing yet (the reader's, about to take its input): only the layout
    // is attached.
    index_.reset();
    values_.clear();
    layout_ = layout;
    if (layout_) MakeIndex();
    return;
  }
  // Collect what is held, then hold it again under the new layout, as values of its own.
  std::vector<std::pair<std::string, KeywordValue>> values;
  ForEachByName([&](const std::string& keyword, const KeywordValue& v) { values.emplace_back(keyword, v); });
  layout_ = layout;
  index_.reset();
  values_.clear();
  defaults_.reset();
  extra_.reset();
  if (layout_) MakeIndex();
  values_.reserve(values.size());
  for (auto& [keyword, v] : values) Set(keyword, std::move(v));
}

void BObject::FillFrom(const std::shared_ptr<const SlotDefaults>& defaults) {
  if (layout_ && defaults && defaults->size() == layout_->names.size()) defaults_ = defaults;
}

KeywordValue& BObject::Place(int slot, KeywordValue&& value) {
  if (!index_) MakeIndex();
  int16_t& at = index_[static_cast<size_t>(slot)];
  if (at != kNone) {
    values_[static_cast<size_t>(at)] = std::move(value);
  } else {
    if (values_.size() >= static_cast<size_t>(INT16_MAX)) throw std::length_error("too many keyword values");
    at = static_cast<int16_t>(values_.size());
    values_.push_back(std::move(value));
  }
  return values_[static_cast<size_t>(at)];
}

KeywordValue& BObject::AddFirstAt(int slot) {
  if (!index_) MakeIndex();
  if (values_.size() >= static_cast<size_t>(INT16_MAX)) throw std::length_error("too many keyword values");
  index_[static_cast<size_t>(slot)] = static_cast<int16_t>(values_.size());
  return values_.emplace_back();
}

KeywordValue* BObject::FindExtra(std::string_view keyword) const {
  if (!extra_) return nullptr;
  auto it = extra_->find(keyword);
  return it == extra_->end() ? nullptr : &it->second;
}

bool BObject::Owns(KeyName keyword) const {
  if (layout_) {
    const int slot = layout_->Slot(keyword);
    if (slot >= 0) return OwnAt(slot) != nullptr;
  }
  return FindExtra(keyword) != nullptr;
}

KeywordValue* BObject::Change(KeyName keyword) {
  if (layout_) {
    const int slot = layout_->Slot(keyword);
    if (slot >= 0) {
      if (const KeywordValue* own = OwnAt(slot)) return const_cast<KeywordValue*>(own);
      if (!defaults_) return nullptr;
      return &Place(slot, KeywordValue((*defaults_)[static_cast<size_t>(slot)]));
    }
  }
  return FindExtra(keyword);
}

bool BObject::Insert(std::string_view keyword, const KeywordValue& value) {
  return Insert(keyword, KeywordValue(value));
}

bool BObject::Insert(std::string_view keyword, KeywordValue&& value) {
  const int slot = layout_ ? layout_->Slot(keyword) : -1;
  if (slot < 0) return Extra().try_emplace(std::string(keyword), std::move(value)).second;
  if (OwnAt(slot) != nullptr || defaults_) return false;
  Place(slot, std::move(value));
  return true;
}

void BObject::Set(std::string_view keyword, const KeywordValue& value) { Set(keyword, KeywordValue(value)); }

void BObject::Set(std::string_view keyword, KeywordValue&& value) {
  const int slot = layout_ ? layout_->Slot(keyword) : -1;
  if (slot < 0) {
    if (KeywordValue* held = FindExtra(keyword)) *held = std::move(value);
    else Extra().emplace(std::string(keyword), std::move(value));
    return;
  }
  Place(slot, std::move(value));
}

size_t BObject::KeywordCount() const {
  const size_t extra = extra_ ? extra_->size() : 0;
  return (defaults_ ? SlotCount() : values_.size()) + extra;
}
