// The text of a keyword value in one machine word. A building's store holds hundreds of
// thousands of values and most texts are short (a number, a code, a quoted name): a text of up
// to seven characters lies in the word itself, a longer one in a heap block of its own that the
// word points to. A std::string takes four words.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>

// The inline form puts the length mark in the word's first byte in memory, its lowest bit.
static_assert(std::endian::native == std::endian::little, "CompactText assumes a little-endian machine");
static_assert(sizeof(uintptr_t) == sizeof(uint64_t), "CompactText assumes a machine word of eight bytes");

class CompactText {
 public:
  CompactText() = default;
  explicit CompactText(std::string_view text) { assign(text); }
  // A text held in the word is copied as the word: it is the one word of that text.
  CompactText(const CompactText& other) {
    if ((other.word_ & 1) != 0) [[likely]] {
      word_ = other.word_;
    } else {
      assign(other.view());
    }
  }
  CompactText& operator=(const CompactText& other) {
    if (this != &other) {
      if ((other.word_ & 1) != 0) {
        Free();
        word_ = other.word_;
      } else {
        assign(other.view());
      }
    }
    return *this;
  }
  CompactText(CompactText&& other) noexcept : word_(other.word_) { other.word_ = kEmpty; }
  CompactText& operator=(CompactText&& other) noexcept {
    if (this != &other) {
      Free();
      word_ = other.word_;
      other.word_ = kEmpty;
    }
    return *this;
  }
  ~CompactText() { Free(); }

  void assign(std::string_view text) {
    Free();
    const size_t n = text.size();
    const char* p = text.data();
    if (n <= kInlineMax) {
      // The first byte holds the length and the inline mark; the characters follow it, read
      // (without a call for a copy of unknown length) as two words of four bytes that overlap, or
      // as the first, middle and last bytes of a text of one to three, the other bytes 0.
      uint64_t chars = 0;
      if (n >= sizeof(uint32_t)) {
        uint32_t head, tail;
        std::memcpy(&head, p, sizeof head);
        std::memcpy(&tail, p + n - sizeof tail, sizeof tail);
        chars = uint64_t{head} | uint64_t{tail} << (8 * (n - sizeof tail));
      } else if (n > 0) {
        chars = uint64_t{static_cast<unsigned char>(p[0])} |
                uint64_t{static_cast<unsigned char>(p[n / 2])} << (8 * (n / 2)) |
                uint64_t{static_cast<unsigned char>(p[n - 1])} << (8 * (n - 1));
      }
      word_ = static_cast<uintptr_t>(chars << 8 | (n << 1 | 1));
      return;
    }
    // A heap block: the length, then the characters. malloc's blocks are at least 8-aligned,
    // so the mark bit of a block's address is 0.
    auto* block = static_cast<unsigned char*>(std::malloc(sizeof(uint64_t) + n));
    if (block == nullptr) throw std::bad_alloc();
    const uint64_t size = n;
    std::memcpy(block, &size, sizeof size);
    if (n <= 2 * sizeof(uint64_t)) {
      // Two words of eight bytes that overlap.
      uint64_t head, tail;
      std::memcpy(&head, p, sizeof head);
      std::memcpy(&tail, p + n - sizeof tail, sizeof tail);
      std::memcpy(block + sizeof size, &head, sizeof head);
      std::memcpy(block + sizeof size + n - sizeof tail, &tail, sizeof tail);
    } else {
      std::memcpy(block + sizeof size, p, n);
    }
    word_ = reinterpret_cast<uintptr_t>(block);
  }
  void clear() { Free(); }

  [[gnu::always_inline]] std::string_view view() const {
    if (word_ & 1) {
      const auto* bytes = reinterpret_cast<const char*>(&word_);
      return std::string_view(bytes + 1, static_cast<unsigned char>(bytes[0]) >> 1);
    }
    const auto* block = reinterpret_cast<const unsigned char*>(word_);
    uint64_t size;
    std::memcpy(&size, block, sizeof size);
    return std::string_view(reinterpret_cast<const char*>(block + sizeof size), static_cast<size_t>(size));
  }
  bool empty() const { return view().empty(); }

  // A text of up to kInlineMax characters is held in the word alone, one way for each text: two
  // such texts are the same exactly when their words are. The word of this text when it is held
  // so, 0 otherwise; and the word that a text would be held in, 0 for a longer one.
  uintptr_t InlineWord() const { return (word_ & 1) != 0 ? word_ : 0; }
  static uintptr_t InlineWordOf(std::string_view text) {
    if (text.size() > kInlineMax) return 0;
    CompactText held(text);
    return held.word_;
  }

 private:
  static constexpr size_t kInlineMax = sizeof(uintptr_t) - 1;
  static constexpr uintptr_t kEmpty = 1;  // inline, length 0

  void Free() {
    if ((word_ & 1) == 0) std::free(reinterpret_cast<void*>(word_));
    word_ = kEmpty;
  }

  uintptr_t word_ = kEmpty;
};
