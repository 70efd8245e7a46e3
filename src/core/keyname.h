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

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

// Two words, so that it is passed in registers: the text's address, and its length with the mark
// of a constant name in the top bit.
class KeyName {
 public:
  // A string literal, or another constant array of characters: its text up to its first NUL.
  // consteval: an array that is not a constant of the program cannot be taken for one.
  template <size_t N>
  consteval KeyName(const char (&name)[N])  // NOLINT: names are given as literals on purpose
      : data_(name), size_(std::char_traits<char>::length(name) | kConstant) {}
  // A character array that the program may change.
  template <size_t N>
  KeyName(char (&name)[N]) : KeyName(std::string_view(name)) {}  // NOLINT
  // A pointer to a NUL-terminated text (a literal picked at run time from a table, say): its
  // address is not known to stand for one text, so it counts as any other text. A template, so
  // that a literal is taken by the array form above.
  template <class Pointer>
    requires std::is_same_v<Pointer, const char*> || std::is_same_v<Pointer, char*>
  KeyName(Pointer name) : KeyName(std::string_view(name)) {}  // NOLINT
  KeyName(std::string_view name) : data_(name.data()), size_(name.size() & ~kConstant) {}  // NOLINT
  KeyName(const std::string& name) : KeyName(std::string_view(name)) {}  // NOLINT

  std::string_view view() const { return std::string_view(data_, size()); }
  operator std::string_view() const { return view(); }  // NOLINT: a name reads as its text
  const char* data() const { return data_; }
  size_t size() const { return size_ & ~kConstant; }
  // True for a name made from a constant of the program (see above).
  bool IsConstant() const { return (size_ & kConstant) != 0; }

 private:
  static constexpr size_t kConstant = ~(~size_t{0} >> 1);
  const char* data_;
  size_t size_;
};
