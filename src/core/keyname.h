// The name of a keyword as a step, a check or a writer gives it to the store.
//
// The steps name their keywords with string literals ("H-TR", "Q-SUN-T"), and a run reads and
// writes such names hundreds of thousands of times. A literal's text lies in the program's
// constant data for the whole process, never changes and is found at the same address every
// time, so a name made from one is marked constant: a class's keyword layout finds the slot of a
// constant name once, by its text, and from then on by its address alone, without hashing or
// comparing the text again. Any other name (a std::string, a view of one, a name built while the
// run goes on, a character array the program may change) is looked up by its text every time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

// Two words, so that it is passed in registers: the text's address, and its key, which holds the
// text's length, the mark of a constant name in the top bit and, for a constant name, a hash of
// its text worked out with the name (by the compiler for a literal), which a table of constant
// names takes as the entry to look at.
class KeyName {
 public:
  // A string literal, or another constant array of characters: its text up to its first NUL.
  // consteval: an array that is not a constant of the program cannot be taken for one.
  template <size_t N>
  consteval KeyName(const char (&name)[N])  // NOLINT: names are given as literals on purpose
      : data_(name), key_(ConstantKey(name, std::char_traits<char>::length(name))) {}
  // A character array that the program may change.
  template <size_t N>
  KeyName(char (&name)[N]) : KeyName(std::string_view(name)) {}  // NOLINT
  // A pointer to a NUL-terminated text (a literal picked at run time from a table, say): its
  // address is not known to stand for one text, so it counts as any other text. A template, so
  // that a literal is taken by the array form above.
  template <class Pointer>
    requires std::is_same_v<Pointer, const char*> || std::is_same_v<Pointer, char*>
  KeyName(Pointer name) : KeyName(std::string_view(name)) {}  // NOLINT
  KeyName(std::string_view name) : data_(name.data()), key_(LengthBits(name.size())) {}  // NOLINT
  KeyName(const std::string& name) : KeyName(std::string_view(name)) {}  // NOLINT
  // A name made while the run goes on whose text is kept, unchanged and at the same address, for
  // the rest of the process (a name that a step forms from a literal once and keeps): found by
  // its address like a literal.
  static KeyName OfKeptText(std::string_view kept) {
    KeyName name(kept);
    name.key_ = ConstantKey(kept.data(), kept.size());
    return name;
  }

  std::string_view view() const { return std::string_view(data_, size()); }
  operator std::string_view() const { return view(); }  // NOLINT: a name reads as its text
  const char* data() const { return data_; }
  size_t size() const { return static_cast<size_t>((key_ & ~kConstant) >> kLengthShift); }
  // True for a name made from a constant of the program (see above).
  bool IsConstant() const { return (key_ & kConstant) != 0; }
  // For a table of constant names: the hash of a constant name's text, and the key, which with
  // the address tells one constant name from every other.
  uint32_t Hash() const { return static_cast<uint32_t>(key_); }
  uint64_t Key() const { return key_; }

 private:
  static constexpr uint64_t kConstant = uint64_t{1} << 63;
  static constexpr int kLengthShift = 32;  // the length in bits 32 to 62: a keyword name is short
  static constexpr uint64_t LengthBits(size_t length) {
    return (static_cast<uint64_t>(length) << kLengthShift) & ~kConstant;
  }
  // 64-bit FNV-1a of the text, its high bits folded into the low ones that pick a table's entry.
  static constexpr uint64_t ConstantKey(const char* text, size_t length) {
    uint64_t h = 0xCBF29CE484222325u;
    for (size_t i = 0; i < length; ++i) h = (h ^ static_cast<unsigned char>(text[i])) * 0x100000001B3u;
    h ^= h >> 29;
    return LengthBits(length) | kConstant | static_cast<uint32_t>(h ^ (h >> 32));
  }
  const char* data_;
  uint64_t key_;
};

// What was found once for each constant name, by the name's address and length: an
// open-addressed table, at most a quarter full so that nearly every name is at the entry its
// address hashes to. A layout keeps the slots of the keyword names asked of it, a library the
// records of the names asked of it; a table that is asked a constant name it does not hold looks
// the name up by its text and enters the answer. Only constant names may be entered; any other
// name is found in no entry (no constant name's key is another name's), so that asking for one
// needs no test first.
template <class Answer>
class ConstantNames {
 public:
  ConstantNames() = default;
  ConstantNames(const ConstantNames& other) { *this = other; }
  ConstantNames& operator=(const ConstantNames& other) {
    if (this != &other) {
      Clear();
      if (other.mask_ != 0) {
        entries_ = new Entry[other.mask_ + 1];
        std::copy(other.entries_, other.entries_ + other.mask_ + 1, entries_);
        mask_ = other.mask_;
        count_ = other.count_;
      }
    }
    return *this;
  }
  ConstantNames(ConstantNames&& other) noexcept { Take(other); }
  ConstantNames& operator=(ConstantNames&& other) noexcept {
    if (this != &other) {
      Clear();
      Take(other);
    }
    return *this;
  }
  ~ConstantNames() { Clear(); }

  // The answer entered for the name, or nullptr. The entry at the address's hash answers nearly
  // every time; the search on from it is as short as the table is empty, and inline too, so that
  // a read that finds its name calls nothing. A table with no entries yet searches the one empty
  // entry it starts with.
  [[gnu::always_inline]] const Answer* Find(KeyName name) const {
    for (size_t at = name.Hash() & mask_;; at = (at + 1) & mask_) {
      const Entry& entry = entries_[at];
      if (entry.data == name.data() && entry.key == name.Key()) [[likely]] return &entry.answer;
      if (entry.data == nullptr) return nullptr;
    }
  }

  void Enter(KeyName name, const Answer& answer) {
    if (4 * (count_ + 1) > mask_ + 1) Grow();
    Place(Entry{name.data(), name.Key(), answer});
    ++count_;
  }

  void Clear() {
    if (entries_ != &none_) delete[] entries_;
    entries_ = &none_;
    mask_ = 0;
    count_ = 0;
  }

 private:
  // The key of an empty entry: no name has it (a constant name's has its top bit set, any other's
  // nothing but the length in its high half), so that no name is found in an empty entry, not even
  // one with no text.
  static constexpr uint64_t kNoName = 1;
  struct Entry {
    const char* data = nullptr;
    uint64_t key = kNoName;  // KeyName::Key of the name
    Answer answer{};
  };
  // Into the first free entry from the one its hash (the key's low bits) picks.
  void Place(const Entry& entry) {
    size_t at = static_cast<uint32_t>(entry.key) & mask_;
    while (entries_[at].data != nullptr) at = (at + 1) & mask_;
    entries_[at] = entry;
  }
  // Twice the room (64 entries at first), every entry placed again.
  void Grow() {
    const size_t oldSize = mask_ == 0 ? 0 : mask_ + 1;
    Entry* old = entries_;
    const size_t size = oldSize == 0 ? 64 : 2 * oldSize;
    entries_ = new Entry[size];
    mask_ = size - 1;
    for (size_t at = 0; at < oldSize; ++at) {
      if (old[at].data != nullptr) Place(old[at]);
    }
    if (old != &none_) delete[] old;
  }
  void Take(ConstantNames& other) noexcept {
    entries_ = other.entries_;
    mask_ = other.mask_;
    count_ = other.count_;
    other.entries_ = &none_;
    other.mask_ = 0;
    other.count_ = 0;
  }

  // The one empty entry of every table that has none of its own yet; never written, since the
  // first name entered makes the table its own entries.
  static inline Entry none_{};
  Entry* entries_ = &none_;
  size_t mask_ = 0;  // the table's size less 1; 0 while there is none
  size_t count_ = 0;
};
