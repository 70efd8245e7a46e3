#include "core/bobject.h"

#include <algorithm>
#include <memory>
#include <new>
#include <stdexcept>

namespace {

// Blocks after the first hold half as many values as are held, within these bounds.
constexpr size_t kSmallestBlock = 2;
constexpr size_t kLargestBlock = 32;

}  // namespace

KeywordValue* OwnValues::At(size_t i) const {
  // Most objects hold one or two blocks; later blocks are looked for from the last.
  size_t b = blocks_.size() - 1;
  while (blocks_[b].first > i) --b;
  return blocks_[b].values + (i - blocks_[b].first);
}

void OwnValues::AddBlock(size_t room) {
  std::allocator<KeywordValue> memory;
  KeywordValue* values = memory.allocate(room);
  try {
    blocks_.push_back(Block{values, size_, room});
  } catch (...) {
    memory.deallocate(values, room);
    throw;
  }
}

void OwnValues::reserve(size_t count) {
  if (blocks_.empty() && count > 0) AddBlock(count);
}

void OwnValues::push_back(KeywordValue value) {
  if (blocks_.empty() || size_ == blocks_.back().first + blocks_.back().room) {
    AddBlock(std::clamp(size_ / 2, kSmallestBlock, kLargestBlock));
  }
  ::new (static_cast<void*>(At(size_))) KeywordValue(std::move(value));
  ++size_;
}

void OwnValues::clear() {
  for (size_t i = 0; i < size_; ++i) At(i)->~KeywordValue();
  std::allocator<KeywordValue> memory;
  for (const Block& block : blocks_) memory.deallocate(block.values, block.room);
  std::vector<Block>().swap(blocks_);
  size_ = 0;
}

void BObject::Reset() {
  name.assign(1, ' ');
  className.assign(1, ' ');
  classNumber = 0;
  sourceLines.clear();
  index_.clear();
  values_.clear();
  defaults_.reset();
  extra_.clear();
}

void BObject::Bind(const std::shared_ptr<const KeywordLayout>& layout) {
  if (layout == layout_) return;
  // Collect what is held, then hold it again under the new layout, as values of its own.
  std::vector<std::pair<std::string, KeywordValue>> values;
  ForEachByName([&](const std::string& keyword, const KeywordValue& v) { values.emplace_back(keyword, v); });
  layout_ = layout;
  index_.clear();
  values_.clear();
  defaults_.reset();
  extra_.clear();
  values_.reserve(values.size());
  for (auto& [keyword, v] : values) Set(keyword, std::move(v));
}

void BObject::FillFrom(const std::shared_ptr<const SlotDefaults>& defaults) {
  if (layout_ && defaults && defaults->size() == layout_->names.size()) defaults_ = defaults;
}

KeywordValue& BObject::Place(int slot, KeywordValue value) {
  if (index_.empty()) index_.assign(layout_->names.size(), kNone);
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

const KeywordValue* BObject::Find(std::string_view keyword) const {
  if (layout_) {
    const int slot = layout_->Slot(keyword);
    if (slot >= 0) {
      if (const KeywordValue* own = OwnAt(slot)) return own;
      return defaults_ ? &(*defaults_)[static_cast<size_t>(slot)] : nullptr;
    }
  }
  if (extra_.empty()) return nullptr;
  auto it = extra_.find(keyword);
  return it == extra_.end() ? nullptr : &it->second;
}

bool BObject::Owns(std::string_view keyword) const {
  if (layout_) {
    const int slot = layout_->Slot(keyword);
    if (slot >= 0) return OwnAt(slot) != nullptr;
  }
  return extra_.find(keyword) != extra_.end();
}

KeywordValue* BObject::Change(std::string_view keyword) {
  if (layout_) {
    const int slot = layout_->Slot(keyword);
    if (slot >= 0) {
      if (const KeywordValue* own = OwnAt(slot)) return const_cast<KeywordValue*>(own);
      if (!defaults_) return nullptr;
      return &Place(slot, (*defaults_)[static_cast<size_t>(slot)]);
    }
  }
  auto it = extra_.find(keyword);
  return it == extra_.end() ? nullptr : &it->second;
}

bool BObject::Insert(std::string_view keyword, const KeywordValue& value) {
  const int slot = layout_ ? layout_->Slot(keyword) : -1;
  if (slot < 0) return extra_.emplace(std::string(keyword), value).second;
  if (OwnAt(slot) != nullptr || defaults_) return false;
  Place(slot, value);
  return true;
}

void BObject::Set(std::string_view keyword, const KeywordValue& value) { Set(keyword, KeywordValue(value)); }

void BObject::Set(std::string_view keyword, KeywordValue&& value) {
  const int slot = layout_ ? layout_->Slot(keyword) : -1;
  if (slot < 0) {
    auto it = extra_.find(keyword);
    if (it == extra_.end()) extra_.emplace(std::string(keyword), std::move(value));
    else it->second = std::move(value);
    return;
  }
  Place(slot, std::move(value));
}

size_t BObject::KeywordCount() const {
  if (defaults_) return layout_->names.size() + extra_.size();
  return values_.size() + extra_.size();
}
