#include "core/bobject.h"

void BObject::Reset() {
  name.assign(1, ' ');
  className.assign(1, ' ');
  classNumber = 0;
  sourceLines.clear();
  slots_.clear();
  held_.clear();
  extra_.clear();
}

void BObject::Bind(const std::shared_ptr<const KeywordLayout>& layout) {
  if (layout == layout_) return;
  // Collect what is held, then hold it again under the new layout.
  std::vector<std::pair<std::string, KeywordValue>> values;
  ForEachByName([&](const std::string& keyword, const KeywordValue& v) { values.emplace_back(keyword, v); });
  layout_ = layout;
  slots_.clear();
  held_.clear();
  extra_.clear();
  for (auto& [keyword, v] : values) Set(keyword, v);
}

void BObject::EnsureSlots() {
  if (slots_.empty() && layout_ && !layout_->names.empty()) {
    slots_.resize(layout_->names.size());
    held_.assign(layout_->names.size(), 0);
  }
}

KeywordValue* BObject::FindSlot(int slot) {
  if (slot < 0 || slots_.empty() || !held_[static_cast<size_t>(slot)]) return nullptr;
  return &slots_[static_cast<size_t>(slot)];
}

const KeywordValue* BObject::Find(std::string_view keyword) const {
  return const_cast<BObject*>(this)->Find(keyword);
}

KeywordValue* BObject::Find(std::string_view keyword) {
  if (layout_) {
    const int slot = layout_->Slot(keyword);
    if (slot >= 0) return FindSlot(slot);
  }
  if (extra_.empty()) return nullptr;
  auto it = extra_.find(keyword);
  return it == extra_.end() ? nullptr : &it->second;
}

bool BObject::Insert(std::string_view keyword, const KeywordValue& value) {
  const int slot = layout_ ? layout_->Slot(keyword) : -1;
  if (slot < 0) return extra_.emplace(std::string(keyword), value).second;
  EnsureSlots();
  if (held_[static_cast<size_t>(slot)]) return false;
  slots_[static_cast<size_t>(slot)] = value;
  held_[static_cast<size_t>(slot)] = 1;
  return true;
}

void BObject::Set(std::string_view keyword, const KeywordValue& value) {
  const int slot = layout_ ? layout_->Slot(keyword) : -1;
  if (slot < 0) {
    auto it = extra_.find(keyword);
    if (it == extra_.end()) extra_.emplace(std::string(keyword), value);
    else it->second = value;
    return;
  }
  EnsureSlots();
  slots_[static_cast<size_t>(slot)] = value;
  held_[static_cast<size_t>(slot)] = 1;
}

size_t BObject::KeywordCount() const {
  size_t n = extra_.size();
  for (unsigned char h : held_) n += h;
  return n;
}
