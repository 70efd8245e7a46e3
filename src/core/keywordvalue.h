// The typed value of one keyword of one object: the text it was made from, which the input-file
// writer writes back unchanged, and the parsed form that its type calls for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/compact_text.h"

// Value types as the keyword definition file numbers them.
enum KeywordType : int { NUM = 1, TEXT = 2, REF = 3, COD = 4, LNUM = 5, LREF = 6, LTEXT = 7 };

// The number that the standard text-to-number conversion reads from the start of a text:
// leading white space, an optional sign, digits with an optional point and fraction, an optional
// exponent; 0 when the text does not begin with a number ("inf", "nan" and hex texts read 0).
double LeadingNumber(std::string_view text);
// The number that the engine's number text of x (WriteNumberText) reads as: x to six
// significant digits, which a value stored from that text holds.
double NumberTextValue(double x);

// A value is 64 bytes, one cache line, and objects hold their values side by side: the fields
// that most values use inline, the text in one word (a short one inline, see CompactText), the
// lists of texts and of positions (LREF and LTEXT values only) in a block of their own, and the
// small fields packed into the first word.
class KeywordValue {
 public:
  int id = -1111;        // keyword number in the definition file; -1111 for defaults and code-made values
  int16_t type = 0;      // 1..7, see KeywordType
  bool modified = false; // set only by the input-modification form of ModKey

 private:
  // How the text is held: as given, or still to be written from the number (NUM) or the
  // numbers (LNUM) of a value made by InitNumber or InitNumbers.
  enum TextForm : uint8_t { kTextHeld = 0, kNumberText = 1, kListText = 2 };
  uint8_t reset_ : 1 = 0;  // texts read as " " once Reset has run, as empty before
  uint8_t textForm_ : 2 = kTextHeld;

 public:
  double number = 0;    // NUM
  int refIndex = 0;     // REF: store position of the named object, set by the reference tests
  int codeIndex = 0;    // COD: 1-based position of the code in its keyword's list, set by the code tests
  std::vector<double> numbers;  // LNUM, with room for exactly its elements

  KeywordValue() = default;
  KeywordValue(const KeywordValue& other);
  KeywordValue& operator=(const KeywordValue& other);
  KeywordValue(KeywordValue&&) noexcept = default;
  KeywordValue& operator=(KeywordValue&&) noexcept = default;

  // Clears the parsed state (type 0, number 0, texts " ", positions 0, lists empty);
  // id and modified are kept.
  void Reset();
  // Reset, then stores type and text and parses the text by type.
  void Init(int valueType, std::string_view valueText);
  // The value that Init(NUM, t) makes of the engine's number text t of x, for an x that that
  // text reads back exactly (NumberTextValue gives such an x): the text is written only when
  // it is asked for, so a result that a calculation stores takes no room for its text.
  void InitNumber(double x);
  // The value that Init(LNUM, t) makes of t = "{ " + the number texts of x[0..n) joined by
  // ", " + " }", for values that their texts read back exactly; n at least 1.
  void InitNumbers(const double* x, size_t n);

  // The text the value was made from, exactly as given to Init (or the text that InitNumber and
  // InitNumbers stand for); " " or "" once Reset, as Reset says.
  std::string Text() const;
  void AppendText(std::string& out) const;
  bool TextEmpty() const { return textForm_ == kTextHeld && text_.empty(); }

  // REF: the text without its first and last character (the quotes); " " for other types.
  std::string RefName() const;
  // COD: the code text, which is the text itself; " " for other types.
  std::string_view CodeText() const;
  // LREF names and LTEXT elements; empty for other types.
  const std::vector<std::string>& RefNames() const;
  const std::vector<std::string>& Texts() const;
  // LREF: the store positions of the objects it names, appended by the resolution pass.
  const std::vector<int>& RefIndices() const;
  std::vector<int>& RefIndicesToFill();

  // The list parsers that Init runs for types 5, 6 and 7; each appends to its own list.
  void pLNUM(std::string_view listText);
  void pLREF(std::string_view listText);
  void pLTEXT(std::string_view listText);

 private:
  // Elements of an LREF or LTEXT value and the positions of an LREF value; held apart, since
  // most values are no such lists.
  struct Lists {
    std::vector<std::string> items;
    std::vector<int> refIndices;
  };
  std::unique_ptr<Lists> lists_;
  CompactText text_;  // the text as given, when textForm_ is kTextHeld
  Lists& OwnLists();
};
