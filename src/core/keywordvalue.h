// The typed value of one keyword of one object: the text it was made from, which the input-file
// writer writes back unchanged, and the parsed form that its type calls for.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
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
// Whether the leading number of a number text (NUM), or of every element of a list text (LNUM),
// is the whole text but for blanks around it: "0,18" and "12abc" read 12 and 0 ... as their
// leading number yet go on after it, and "abc" or "nan" hold no number at all. An empty element
// is whole. Other types are always whole.
bool NumberTextReadWhole(int valueType, std::string_view text);
// The number that the engine's number text of x (WriteNumberText) reads as: x to six
// significant digits, which a value stored from that text holds. Zero, the commonest result of
// all, is written "0" or "-0", which reads back as that zero.
double NonZeroNumberTextValue(double x);
inline double NumberTextValue(double x) { return x == 0 ? x : NonZeroNumberTextValue(x); }

// A value is 24 bytes and objects hold their values side by side: the small fields packed into
// the first word, the parsed form in one word whose meaning the value's own payload mark gives (a
// number, the position that the input checks found for a reference or a code, a pointer to a list
// of numbers, or a pointer to a block holding the lists of texts and of positions), and the text
// in one word (a short one inline, see CompactText). Most values need only one of the parsed
// forms; a value asked to hold a second one (positions beside a number, say) moves both into the
// block.
class KeywordValue {
 public:
  int id = -1111;        // keyword number in the definition file; -1111 for defaults and code-made values
  int16_t type = 0;      // 1..7, see KeywordType
  bool modified = false; // set only by the input-modification form of ModKey

 private:
  // How the text is held: as given, or still to be written from the number (NUM) or the
  // numbers (LNUM) of a value made by InitNumber or InitNumbers.
  enum TextForm : uint8_t { kTextHeld = 0, kNumberText = 1, kListText = 2 };
  // What the payload word holds; the forms from kNumbers on are heap blocks.
  enum Payload : uint8_t { kNothing = 0, kNumber = 1, kRefIndex = 2, kCodeIndex = 3, kNumbers = 4, kBlock = 5 };
  uint8_t reset_ : 1 = 0;  // texts read as " " once Reset has run, as empty before
  // Four bits for three forms, so that the payload mark lies in the byte's top bits, where it
  // reads with a shift alone and its heap forms are the byte's sign.
  uint8_t textForm_ : 4 = kTextHeld;
  uint8_t payload_ : 3 = kNothing;

 public:
  KeywordValue() = default;
  KeywordValue(const KeywordValue& other);
  KeywordValue& operator=(const KeywordValue& other);
  KeywordValue(KeywordValue&& other) noexcept;
  KeywordValue& operator=(KeywordValue&& other) noexcept;
  ~KeywordValue() { FreePayload(); }

  // Clears the parsed state (type 0, number 0, texts " ", positions 0, lists empty);
  // id and modified are kept.
  void Reset();
  // Reset, then stores type and text and parses the text by type. Returns
  // NumberTextReadWhole(valueType, valueText), found in the same scan as the numbers.
  bool Init(int valueType, std::string_view valueText);
  // The value that Init(NUM, t) makes of the engine's number text t of x, for an x that that
  // text reads back exactly (NumberTextValue gives such an x): the text is written only when
  // it is asked for, so a result that a calculation stores takes no room for its text.
  void InitNumber(double x);
  // The value that Init(LNUM, t) makes of t = "{ " + the number texts of x[0..n) joined by
  // ", " + " }", for values that their texts read back exactly; n at least 1.
  void InitNumbers(const double* x, size_t n);
  // What InitNumbers makes of the numbers of `list`, a value made by InitNumbers: its list shared,
  // not looked up by its content again.
  void InitNumbersOf(const KeywordValue& list);

  // NUM: the number; 0 for other types.
  double Number() const {
    if (payload_ == kNumber) return number_;
    return payload_ == kBlock ? BlockNumber() : 0.0;
  }
  // LNUM: the numbers, exactly as many as the list has; empty for other types.
  std::span<const double> Numbers() const {
    if (payload_ == kNumbers) return {numbers_->Values(), numbers_->size};
    return payload_ == kBlock ? BlockNumbers() : std::span<const double>();
  }
  // The number changed, the text kept as it is (for a text that the number cannot stand for).
  void ChangeNumber(double x) { SetNumber(x); }
  // REF: the store position of the named object, set by the reference tests; 0 until then.
  int RefIndex() const {
    if (payload_ == kRefIndex) return index_;
    return payload_ == kBlock ? BlockRefIndex() : 0;
  }
  void SetRefIndex(int position);
  // COD: the 1-based position of the code in its keyword's list, set by the code tests; 0 until
  // then.
  int CodeIndex() const {
    if (payload_ == kCodeIndex) return index_;
    return payload_ == kBlock ? BlockCodeIndex() : 0;
  }
  void SetCodeIndex(int position);
  // The same where the value holds the position alone (as a code value does), inline; 0 otherwise.
  int HeldCodeIndex() const { return payload_ == kCodeIndex ? index_ : 0; }
  // The numbers, to be changed in place.
  std::span<double> NumbersToChange();

  // The text the value was made from, exactly as given to Init (or the text that InitNumber and
  // InitNumbers stand for); " " or "" once Reset, as Reset says.
  std::string Text() const;
  void AppendText(std::string& out) const;
  // For a writer that copies the text without a string of its own: the text where it is held as
  // given (true), or false where it is written from the number (TextFromNumber) or the numbers
  // when asked for.
  bool HeldText(std::string_view& text) const {
    if (textForm_ != kTextHeld) return false;
    text = text_.view();
    return true;
  }
  // The text is the number text of Number() (WriteNumberText), written when asked for.
  bool TextFromNumber() const { return textForm_ == kNumberText; }
  // The same text handed to a writer in the form it is held, for one that writes into a buffer of
  // its own: sink.Held(view) for a text as given, sink.Number(x) for a number still to be
  // written in the number text, sink.Numbers(list) for a list of such numbers ("{ a, b }").
  template <class Sink>
  [[gnu::always_inline]] void VisitText(Sink& sink) const {
    switch (textForm_) {
      case kNumberText: sink.Number(Number()); return;
      case kListText: sink.Numbers(Numbers()); return;
      default: sink.Held(text_.view());
    }
  }
  bool TextEmpty() const { return textForm_ == kTextHeld && text_.empty(); }

  // REF: the text without its first and last character (the quotes); " " for other types.
  std::string RefName() const { return std::string(RefNameView()); }
  // The same text as a view of the value's own, valid while the value is unchanged.
  std::string_view RefNameView() const {
    if (type != REF) return reset_ ? " " : "";
    const std::string_view text = text_.view();
    return text.size() <= 2 ? std::string_view() : text.substr(1, text.size() - 2);
  }
  // COD: the code text, which is the text itself; " " for other types.
  [[gnu::always_inline]] std::string_view CodeText() const {
    if (type != COD) return reset_ ? " " : "";
    return text_.view();
  }
  // The word that the code text is held in when it is short (CompactText::InlineWord), 0
  // otherwise; a code's word (CompactText::InlineWordOf) is the same exactly for the same text.
  uintptr_t InlineCodeWord() const { return type == COD ? text_.InlineWord() : 0; }
  // LREF names and LTEXT elements; empty for other types.
  const std::vector<std::string>& RefNames() const;
  const std::vector<std::string>& Texts() const;
  // LREF: the store positions of the objects it names, appended by the resolution pass.
  const std::vector<int>& RefIndices() const;
  std::vector<int>& RefIndicesToFill();

  // The list parsers that Init runs for types 5, 6 and 7; each appends to its own list. pLNUM
  // returns NumberTextReadWhole(LNUM, listText).
  bool pLNUM(std::string_view listText);
  void pLREF(std::string_view listText);
  void pLTEXT(std::string_view listText);

 private:
  // A list of numbers in one heap block: its length, then the numbers.
  // A list of numbers may be held by several values at once: a copy of a value shares its list,
  // and the lists that the steps store (InitNumbers) are kept once for each content, since a
  // building's results repeat (months without a load, zones alike). A shared list is never
  // changed: a value about to change its numbers takes a list of its own first.
  struct NumberBlock {
    uint32_t size;
    uint32_t holders : 31;  // the values holding the block
    uint32_t kept : 1;      // entered by its content in the table of stored lists
    double* Values() { return reinterpret_cast<double*>(this + 1); }
    const double* Values() const { return reinterpret_cast<const double*>(this + 1); }
  };
  class StoredLists;
  // Elements of an LREF or LTEXT value and the positions of an LREF value, or any two parsed
  // forms at once; held apart, since most values are no such lists.
  struct Lists {
    double number = 0;
    int refIndex = 0;
    int codeIndex = 0;
    std::vector<double> numbers;
    std::vector<std::string> items;
    std::vector<int> refIndices;
  };

  static NumberBlock* NewNumbers(size_t size);
  // Lets go of a list block: the last holder frees it.
  static void Release(NumberBlock* block);
  // Makes the list block this value's own, unshared and out of the table, to be changed.
  void OwnNumbers();
  double BlockNumber() const;
  std::span<const double> BlockNumbers() const;
  int BlockRefIndex() const;
  int BlockCodeIndex() const;
  void SetNumber(double x);
  // Holds a position found by the checks as the payload form `form` (kRefIndex or kCodeIndex).
  void SetIndex(Payload form, int position);
  // Room for `count` more numbers at the end of the list; returns where they go.
  double* AppendNumbers(size_t count);
  Lists& OwnLists();
  // Drops the parsed form; only a list takes a heap block to give back. A list that other values
  // hold too (the common case: the steps' lists are shared) is let go of inline.
  void FreePayload() {
    if (payload_ >= kNumbers) {
      if (payload_ == kNumbers && numbers_->holders > 1) {
        --numbers_->holders;
      } else {
        FreeBlock();
      }
    }
    payload_ = kNothing;
    number_ = 0;
  }
  // InitNumbersOf of a list held under another form than a kept list.
  [[gnu::noinline]] void InitNumbersOfUnkept(const KeywordValue& list);
  // What Reset and an empty text make of the value, holding the stored list `block`, which the
  // caller has counted for it before the value lets go of its own (which may be the same).
  [[gnu::always_inline]] void HoldStoredList(NumberBlock* block) {
    FreePayload();
    text_.clear();
    reset_ = true;
    type = LNUM;
    numbers_ = block;
    payload_ = kNumbers;
    textForm_ = kListText;
  }
  void FreeBlock();

  union {
    double number_ = 0;     // kNumber
    int index_;             // kRefIndex, kCodeIndex
    NumberBlock* numbers_;  // kNumbers
    Lists* lists_;          // kBlock
  };
  CompactText text_;  // the text as given, when textForm_ is kTextHeld
};

// The moves and the number form are inline: every value a step stores is made and moved into its
// object by them.
inline KeywordValue::KeywordValue(KeywordValue&& other) noexcept
    : id(other.id),
      type(other.type),
      modified(other.modified),
      reset_(other.reset_),
      textForm_(other.textForm_),
      payload_(other.payload_),
      text_(std::move(other.text_)) {
  // The payload word is the same bits whichever form it holds; the moved-from value keeps none.
  std::memcpy(&number_, &other.number_, sizeof number_);
  other.payload_ = kNothing;
}

inline KeywordValue& KeywordValue::operator=(KeywordValue&& other) noexcept {
  if (this != &other) {
    FreePayload();
    id = other.id;
    type = other.type;
    modified = other.modified;
    reset_ = other.reset_;
    textForm_ = other.textForm_;
    payload_ = other.payload_;
    std::memcpy(&number_, &other.number_, sizeof number_);
    text_ = std::move(other.text_);
    other.payload_ = kNothing;
  }
  return *this;
}

inline void KeywordValue::InitNumber(double x) {
  // What Reset and an empty text make of the value, holding the number.
  FreePayload();
  text_.clear();
  reset_ = true;
  type = NUM;
  number_ = x;
  payload_ = kNumber;
  textForm_ = kNumberText;
}

[[gnu::always_inline]] inline void KeywordValue::InitNumbersOf(const KeywordValue& list) {
  // A list held under another form (a list read from a text, which is not kept by its content)
  // is looked up as InitNumbers looks up any other.
  if (list.payload_ != kNumbers || !list.numbers_->kept) [[unlikely]] {
    InitNumbersOfUnkept(list);
    return;
  }
  // The kept list of these numbers is the one InitNumbers would take (a content is kept once);
  // it is counted for this value before the value lets go of its own, which may be the same.
  NumberBlock* block = list.numbers_;
  ++block->holders;
  HoldStoredList(block);
}
