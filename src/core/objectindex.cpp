#include "core/objectindex.h"

#include <cstring>
#include <stdexcept>

#include "core/text_hash.h"

namespace {

// Whether two names are the same: their lengths compared first, then their characters.
bool SameIndexText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

}  // namespace

uint32_t ObjectIndex::HashOf(std::string_view className, std::string_view name) {
  // The object name, then the class name.
  return text_hash::Finish(text_hash::Mix(text_hash::Mix(text_hash::kMultiplier, name), className));
}

size_t ObjectIndex::SlotOf(uint32_t hash, std::string_view className, std::string_view name) const {
  const size_t mask = slots_.size() - 1;
  for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const uint32_t k = slots_[slot];
    if (k == kEmpty) return slot;
    const Key& key = keys_[k];
    if (key.hash != hash) continue;
    const auto [keyClass, keyName] = namesAt_(owner_, key.position);
    if (SameIndexText(keyName, name) && SameIndexText(keyClass, className)) return slot;
  }
}

void ObjectIndex::Grow(size_t keys) const {
  size_t size = slots_.empty() ? 64 : slots_.size();
  while (2 * keys > size) size *= 2;
  if (size == slots_.size()) return;
  slots_.assign(size, kEmpty);
  const size_t mask = slots_.size() - 1;
  for (uint32_t k = 0; k < keys_.size(); ++k) {
    size_t slot = keys_[k].hash & mask;
    while (slots_[slot] != kEmpty) slot = (slot + 1) & mask;
    slots_[slot] = k;
  }
}

void ObjectIndex::Insert(uint32_t hash, size_t slot, int position) const {
  if (slots_[slot] != kEmpty) {
    Key& key = keys_[slots_[slot]];
    if (key.more == 0) {
      more_.push_back({key.position});
      key.more = static_cast<uint32_t>(more_.size());
    }
    more_[key.more - 1].push_back(position);
    return;
  }
  if (keys_.size() + 1 >= kEmpty) throw std::length_error("object index of over 4 billion keys");
  keys_.push_back({hash, position, 0});
  slots_[slot] = static_cast<uint32_t>(keys_.size() - 1);
}

void ObjectIndex::Add(std::string_view className, std::string_view name, int position) {
  if (!unindexed_.empty()) IndexAdded();  // the positions keep the order added
  if (2 * (keys_.size() + 1) > slots_.size()) Grow(keys_.size() + 1);
  const uint32_t hash = HashOf(className, name);
  Insert(hash, SlotOf(hash, className, name), position);
}

void ObjectIndex::IndexAdded() const {
  // Table room for every position as a key of its own, at once.
  Grow(keys_.size() + unindexed_.size());
  for (const int position : unindexed_) {
    const auto [className, name] = namesAt_(owner_, position);
    const uint32_t hash = HashOf(className, name);
    Insert(hash, SlotOf(hash, className, name), position);
  }
  unindexed_.clear();
}

void ObjectIndex::Clear() {
  // The room goes back too: a comparison building's store is emptied once its file is written
  // and stays empty for the rest of the run.
  std::vector<Key>().swap(keys_);
  std::vector<uint32_t>().swap(slots_);
  std::vector<std::vector<int>>().swap(more_);
  std::vector<int>().swap(unindexed_);
}

std::span<const int> ObjectIndex::Find(std::string_view className, std::string_view name) const {
  if (!unindexed_.empty()) IndexAdded();
  if (slots_.empty()) return {};
  const uint32_t k = slots_[SlotOf(HashOf(className, name), className, name)];
  if (k == kEmpty) return {};
  const Key& key = keys_[k];
  if (key.more != 0) return more_[key.more - 1];
  return {&key.position, 1};
}
