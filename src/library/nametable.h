// Names of a library mapped to numbers in one flat table (open addressing): a name is a view of
// text that the library keeps alive (its file's bytes, or a copy it owns), so adding the 13,897
// names of a table file allocates nothing per name. A slot is 16 bytes: where the name begins (none
// for an empty slot), its size and its number; a name's hash is worked out again when the table
// grows, which it does only while it is filled.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

class NameTable {
 public:
  // Enters the name with its number unless it is there already (the first entry keeps it).
  void Insert(std::string_view name, int number) {
    if ((count_ + 1) * 4 > slots_.size() * 3) Grow();
    if (name.size() > UINT32_MAX) throw std::length_error("library name over 4 GB");
    Slot& slot = Probe(name, Hash(name));
    if (slot.Used()) return;
    // An empty name still has a place to begin at, so that its slot reads as used.
    slot = {name.empty() ? kEmptyName : name.data(), static_cast<uint32_t>(name.size()), number};
    ++count_;
  }

  // The number entered with the name, or nullptr.
  const int* Find(std::string_view name) const {
    if (slots_.empty()) return nullptr;
    const Slot& slot = const_cast<NameTable*>(this)->Probe(name, Hash(name));
    return slot.Used() ? &slot.number : nullptr;
  }

  // Room for n names without growing.
  void Reserve(size_t n) {
    size_t capacity = slots_.empty() ? 64 : slots_.size();
    while (n * 4 > capacity * 3) capacity *= 2;
    if (capacity > slots_.size()) Rehash(capacity);
  }

  void Clear() {
    slots_.clear();
    count_ = 0;
  }
  size_t size() const { return count_; }

  // Calls f(name, number) for every entry, in no particular order.
  template <class F>
  void ForEach(F f) const {
    for (const Slot& slot : slots_)
      if (slot.Used()) f(slot.Name(), slot.number);
  }

 private:
  static constexpr const char* kEmptyName = "";

  struct Slot {
    const char* data = nullptr;  // nullptr: an empty slot
    uint32_t size = 0;
    int number = 0;
    bool Used() const { return data != nullptr; }
    std::string_view Name() const { return {data, size}; }
  };

  static uint32_t Hash(std::string_view name) { return static_cast<uint32_t>(std::hash<std::string_view>{}(name)); }

  // The slot that holds the name, or the empty slot where it would go.
  Slot& Probe(std::string_view name, uint32_t hash) {
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      Slot& slot = slots_[i];
      if (!slot.Used() || (slot.size == name.size() && slot.Name() == name)) return slot;
    }
  }

  void Grow() { Rehash(slots_.empty() ? 64 : slots_.size() * 2); }

  void Rehash(size_t capacity) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(capacity, Slot{});
    for (const Slot& slot : old)
      if (slot.Used()) Probe(slot.Name(), Hash(slot.Name())) = slot;
  }

  std::vector<Slot> slots_;
  size_t count_ = 0;
};
