// Names of a library mapped to numbers in one flat table (open addressing): a name is a view of
// text that the library keeps alive (the names it kept from its files, or a copy it owns), so
// adding the 13,897 names of a table file allocates nothing per name. A slot is 16 bytes: where
// the name begins (none for an empty slot), its size with the top eight bits of its hash (so a
// probe compares the text of a name only where both agree) and its number; a name's hash is
// worked out again when the table grows, which it does only while it is filled. The table is
// filled up to seven eighths: a library's names are entered once and then looked up by name only
// the first time a step asks for each (a step's literal names keep what they found), so the few
// probes more that a full table takes cost little, and the table of the generator library
// (13,897 names) keeps 16,384 slots (256 kB) in place of twice as many.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "library/name_hash.h"

class NameTable {
 public:
  // Enters the name with its number unless it is there already (the first entry keeps it).
  void Insert(std::string_view name, int number) { Insert(name, Hash(name), number); }
  // The same for a name whose hash (name_hash::Of) its reader worked out.
  [[gnu::always_inline]] void Insert(std::string_view name, uint32_t hash, int number) {
    if (Overfull(count_ + 1, slots_.size())) [[unlikely]] Grow();
    if (name.size() > kLongestName) [[unlikely]] TooLong();
    Slot& slot = Probe(name, hash);
    if (slot.Used()) return;
    // An empty name still has a place to begin at, so that its slot reads as used.
    slot = {name.empty() ? kEmptyName : name.data(), SizeAndTag(name, hash), number};
    ++count_;
  }

  // Asks the processor to fetch the slot where a name of this hash starts its probe, for an
  // Insert of it a little later: a table of thousands of names is larger than the nearest caches,
  // and each new name's first slot is a miss that, waited for at once, stalls the reading of the
  // next line.
  void Prefetch(uint32_t hash) const {
    if (!slots_.empty()) __builtin_prefetch(slots_.begin() + (hash & (slots_.size() - 1)), 1);
  }

  // The number entered with the name, or nullptr.
  const int* Find(std::string_view name) const {
    if (slots_.empty() || name.size() > kLongestName) return nullptr;
    const Slot& slot = const_cast<NameTable*>(this)->Probe(name, Hash(name));
    return slot.Used() ? &slot.number : nullptr;
  }

  // Room for n names without growing.
  void Reserve(size_t n) {
    size_t capacity = slots_.empty() ? 64 : slots_.size();
    while (Overfull(n, capacity)) capacity *= 2;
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

  static constexpr size_t kLongestName = (size_t{1} << 24) - 1;

  static bool Overfull(size_t names, size_t slots) { return names * 8 > slots * 7; }

  struct Slot {
    const char* data;     // nullptr: an empty slot
    uint32_t sizeAndTag;  // the name's size in the low 24 bits, its hash's top 8 above
    int number;
    bool Used() const { return data != nullptr; }
    std::string_view Name() const { return {data, sizeAndTag & kLongestName}; }
  };

  // A name longer than kLongestName never comes here: Insert refuses it, and Find does not look.
  static uint32_t SizeAndTag(std::string_view name, uint32_t hash) {
    return static_cast<uint32_t>(name.size()) | (hash & 0xFF000000u);
  }

  static uint32_t Hash(std::string_view name) { return name_hash::Of(name); }

  // The slot that holds the name, or the empty slot where it would go.
  Slot& Probe(std::string_view name, uint32_t hash) {
    const size_t mask = slots_.size() - 1;
    const uint32_t key = SizeAndTag(name, hash);
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      Slot& slot = slots_[i];
      if (!slot.Used() || (slot.sizeAndTag == key && slot.Name() == name)) return slot;
    }
  }

  [[gnu::noinline]] void Grow() { Rehash(slots_.empty() ? 64 : slots_.size() * 2); }
  [[noreturn, gnu::noinline]] static void TooLong() { throw std::length_error("library name over 16 MB"); }

  void Rehash(size_t capacity) {
    Slots old = std::move(slots_);
    slots_ = Slots(capacity);
    for (const Slot& slot : old)
      if (slot.Used()) Probe(slot.Name(), Hash(slot.Name())) = slot;
  }

  // The slots, cleared at once (every byte zero is every slot empty) rather than one by one: the
  // generator library's table is 512 kB.
  class Slots {
   public:
    Slots() = default;
    explicit Slots(size_t n) : slots_(new Slot[n]), size_(n) {
      // In pieces of 2 kB: the C library clears a larger block with a string instruction that
      // takes a step per byte, where a piece this size is cleared 32 bytes to a step.
      char* const bytes = reinterpret_cast<char*>(slots_.get());
      const size_t total = n * sizeof(Slot);
      for (size_t at = 0; at < total; at += kClearPiece) std::memset(bytes + at, 0, std::min(kClearPiece, total - at));
    }
    Slots(const Slots& other) : slots_(other.size_ == 0 ? nullptr : new Slot[other.size_]), size_(other.size_) {
      if (size_ > 0) std::memcpy(slots_.get(), other.slots_.get(), size_ * sizeof(Slot));
    }
    Slots(Slots&& other) noexcept : slots_(std::move(other.slots_)), size_(std::exchange(other.size_, 0)) {}
    Slots& operator=(const Slots& other) {
      if (this != &other) *this = Slots(other);
      return *this;
    }
    Slots& operator=(Slots&& other) noexcept {
      slots_ = std::move(other.slots_);
      size_ = std::exchange(other.size_, 0);
      return *this;
    }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear() { *this = Slots(); }
    Slot& operator[](size_t i) { return slots_[i]; }
    const Slot* begin() const { return slots_.get(); }
    const Slot* end() const { return slots_.get() + size_; }

   private:
    static constexpr size_t kClearPiece = 2048;
    std::unique_ptr<Slot[]> slots_;
    size_t size_ = 0;
  };

  Slots slots_;
  size_t count_ = 0;
};
