#include "core/keywordvalue.h"

#include "core/decimal.h"
#include "core/numbertext.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <vector>

namespace {

const std::vector<std::string> kNoItems;
const std::vector<int> kNoPositions;

// Splits a list text the way the input language defines it: the first and last characters
// (the brackets) are dropped, the rest is cut at every comma, nothing is trimmed, and the last
// element keeps at most its first 100 characters. There is always at least one element.
template <class Emit>
void SplitList(std::string_view listText, Emit emit) {
  std::string_view rest = listText.size() >= 2 ? listText.substr(1, listText.size() - 2) : std::string_view();
  size_t start = 0;
  for (size_t comma; (comma = rest.find(',', start)) != std::string_view::npos; start = comma + 1) {
    emit(rest.substr(start, comma - start));
  }
  emit(rest.substr(start, 100));
}

}  // namespace

// The stored lists by content: an open-addressed table of blocks with the hash of each (linear
// probing, a removal shifting the entries after it back, so there are no markers of removed
// entries), at most a quarter full, so that a search ends at nearly the first entry it looks at.
// A lookup compares a block's numbers only when its hash is the one sought, and finding a list and
// entering it when it is not there hash it once. The engine runs on one thread.
class KeywordValue::StoredLists {
 public:
  static StoredLists& Table() {
    static StoredLists* table = new StoredLists;  // never freed: values live to the process's end
    return *table;
  }

  // The block holding these numbers with one more holder counted; a new kept block when there is
  // none.
  NumberBlock* Take(const double* x, size_t n) {
    if (4 * (count_ + 1) > slots_.size()) Grow();
    const uint64_t hash = HashOf(x, n);
    size_t slot = Home(hash);
    for (; slots_[slot].block != nullptr; slot = (slot + 1) & Mask()) {
      NumberBlock* block = slots_[slot].block;
      if (slots_[slot].hash == hash && Holds(block, x, n)) {
        ++block->holders;
        return block;
      }
    }
    NumberBlock* block = NewNumbers(n);
    std::copy(x, x + n, block->Values());
    block->kept = 1;
    slots_[slot] = Entry{block, hash};
    ++count_;
    return block;
  }

  // True when the block holds exactly these numbers, bit for bit.
  static bool Holds(const NumberBlock* block, const double* x, size_t n) {
    return block->size == n && (n == 0 || std::memcmp(block->Values(), x, n * sizeof(double)) == 0);
  }

  void Remove(const NumberBlock* block) {
    size_t slot = Home(HashOf(block->Values(), block->size));
    while (slots_[slot].block != block) slot = (slot + 1) & Mask();
    slots_[slot] = Entry{};
    --count_;
    // Entries after it that it stood between their home and themselves move back into the gap.
    for (size_t next = (slot + 1) & Mask(); slots_[next].block != nullptr; next = (next + 1) & Mask()) {
      const size_t home = Home(slots_[next].hash);
      const bool gapOnTheWay = ((next - home) & Mask()) >= ((next - slot) & Mask());
      if (!gapOnTheWay) continue;
      slots_[slot] = slots_[next];
      slots_[next] = Entry{};
      slot = next;
    }
  }

 private:
  struct Entry {
    NumberBlock* block = nullptr;
    uint64_t hash = 0;
  };
  // Two operations a number, four numbers a round. A product carries its factors' bits only
  // upwards, so the high bits are the ones every number reaches: they pick the slot (Home).
  static uint64_t HashOf(const double* x, size_t n) {
    constexpr uint64_t kMix = 0xFF51AFD7ED558CCDu;
    uint64_t h = 0x9E3779B97F4A7C15u * (n + 1);
    size_t k = 0;
    for (; k + 4 <= n; k += 4) {
      h = (h + std::bit_cast<uint64_t>(x[k])) * kMix;
      h = (h + std::bit_cast<uint64_t>(x[k + 1])) * kMix;
      h = (h + std::bit_cast<uint64_t>(x[k + 2])) * kMix;
      h = (h + std::bit_cast<uint64_t>(x[k + 3])) * kMix;
    }
    for (; k < n; ++k) h = (h + std::bit_cast<uint64_t>(x[k])) * kMix;
    return h;
  }
  size_t Mask() const { return slots_.size() - 1; }
  size_t Home(uint64_t hash) const { return static_cast<size_t>(hash >> homeShift_); }
  void Grow() {
    std::vector<Entry> old(slots_.empty() ? 256 : slots_.size() * 2);
    old.swap(slots_);
    homeShift_ = 64 - std::countr_zero(slots_.size());
    for (const Entry& entry : old) {
      if (entry.block == nullptr) continue;
      size_t slot = Home(entry.hash);
      while (slots_[slot].block != nullptr) slot = (slot + 1) & Mask();
      slots_[slot] = entry;
    }
  }

  std::vector<Entry> slots_;
  int homeShift_ = 64;  // 64 less the bits of a slot number
  size_t count_ = 0;
};

namespace {

// The white space of the "C" locale, in which the engine runs (std::isspace there): blank, tab,
// line feed, vertical tab, form feed and carriage return.
bool IsBlankChar(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The standard conversion of the characters [begin, end) of a number that the short way of the
// scan does not read.
[[gnu::noinline]] double ConvertedValue(const char* begin, const char* end) {
  char small[64];
  std::string big;
  const char* p;
  const auto len = static_cast<size_t>(end - begin);
  if (len < sizeof small) {
    std::memcpy(small, begin, len);
    small[len] = '\0';
    p = small;
  } else {
    big.assign(begin, len);
    p = big.c_str();
  }
  return std::strtod(p, nullptr);
}

// The value of the number that `number` found at `begin`: the scan's own where it read it, the
// standard conversion of the same characters otherwise.
double PrefixValue(const char* begin, const DecimalPrefix& number) {
  return number.exact ? number.value : ConvertedValue(begin, number.end);
}

// Whether only blanks lie in [p, end).
bool OnlyBlanks(const char* p, const char* end) {
  for (; p < end; ++p) {
    if (!IsBlankChar(*p)) return false;
  }
  return true;
}

bool NumberElementWhole(std::string_view text) {
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end && IsBlankChar(*p)) ++p;
  if (p == end) return true;  // nothing given, not a number that goes on
  const DecimalPrefix number = ScanDecimal(p, end);
  return number.end != nullptr && OnlyBlanks(number.end, end);
}

// LeadingNumber and NumberElementWhole of one element in one scan. Every number of an input
// file is read here, so the scan is made inline in it.
[[gnu::flatten]] double ReadElement(std::string_view text, bool& whole) {
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end && IsBlankChar(*p)) ++p;
  if (p == end) {
    whole = true;
    return 0;
  }
  const DecimalPrefix number = ScanDecimal(p, end);
  if (number.end == nullptr) {
    whole = false;
    return 0;
  }
  whole = OnlyBlanks(number.end, end);
  return PrefixValue(p, number);
}

}  // namespace

double LeadingNumber(std::string_view text) {
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end && IsBlankChar(*p)) ++p;
  // One scan finds the plain decimal number at the start and, where the short way reads it, its
  // value; strtod reads the same prefix the same way in the "C" locale.
  const DecimalPrefix number = ScanDecimal(p, end);
  if (number.end == nullptr) return 0;
  return PrefixValue(p, number);
}

bool NumberTextReadWhole(int valueType, std::string_view text) {
  if (valueType == NUM) return NumberElementWhole(text);
  if (valueType != LNUM) return true;
  bool whole = true;
  SplitList(text, [&whole](std::string_view element) { whole = whole && NumberElementWhole(element); });
  return whole;
}

double NonZeroNumberTextValue(double x) {
  double value;
  if (NumberTextDecimal(x, value)) return value;
  char text[kNumberTextMax];
  const char* end = WriteNumberText(text, x);
  return LeadingNumber(std::string_view(text, static_cast<size_t>(end - text)));
}

void KeywordValue::Reset() {
  type = 0;
  FreePayload();
  text_.assign(" ");
  textForm_ = kTextHeld;
  reset_ = true;
}

// Every value read from a file is made here: what it calls for the common types (the text's copy
// and its heap block, the number's scan) is made inline; the lists are read out of line.
[[gnu::flatten]] bool KeywordValue::Init(int valueType, std::string_view valueText) {
  // The text is copied before the value gives back its own: the text given may be a view of it
  // (v.Init(COD, v.CodeText())). The parse then reads the copy the value holds. The value is left
  // as Reset leaves it, but for the type and text set here.
  CompactText text(valueText);
  FreePayload();
  text_ = std::move(text);
  textForm_ = kTextHeld;
  reset_ = true;
  type = static_cast<int16_t>(valueType);
  const std::string_view held = text_.view();
  switch (type) {
    case NUM: {
      bool whole;
      SetNumber(ReadElement(held, whole));
      return whole;
    }
    case LNUM: return pLNUM(held);
    case LREF: pLREF(held); break;
    case LTEXT: pLTEXT(held); break;
    default: break;  // TEXT, REF and COD keep the text; other types are not parsed
  }
  return true;
}

void KeywordValue::InitNumbers(const double* x, size_t n) {
  // A value that holds these numbers already as a stored list (a step that writes what it wrote
  // before, as a calculation run again does) is already what this would make of it.
  if (type == LNUM && payload_ == kNumbers && textForm_ == kListText && reset_ && numbers_->kept &&
      StoredLists::Holds(numbers_, x, n) && text_.empty()) {
    return;
  }
  // The list is taken before the value lets go of its own, which x may point into.
  HoldStoredList(StoredLists::Table().Take(x, n));
}

void KeywordValue::InitNumbersOfUnkept(const KeywordValue& list) {
  const std::span<const double> numbers = list.Numbers();
  InitNumbers(numbers.data(), numbers.size());
}

void KeywordValue::AppendText(std::string& out) const {
  switch (textForm_) {
    case kNumberText:
      AppendNumberText(out, Number());
      return;
    case kListText: {
      const std::span<const double> numbers = Numbers();
      out += "{ ";
      for (size_t k = 0; k < numbers.size(); ++k) {
        if (k > 0) out += ", ";
        AppendNumberText(out, numbers[k]);
      }
      out += " }";
      return;
    }
    default:
      out += text_.view();
  }
}

std::string KeywordValue::Text() const {
  if (textForm_ == kTextHeld) return std::string(text_.view());
  std::string out;
  AppendText(out);
  return out;
}

KeywordValue::KeywordValue(const KeywordValue& other)
    : id(other.id),
      type(other.type),
      modified(other.modified),
      reset_(other.reset_),
      textForm_(other.textForm_),
      text_(other.text_) {
  switch (other.payload_) {
    case kNumber: SetNumber(other.number_); break;
    case kRefIndex:
    case kCodeIndex: SetIndex(static_cast<Payload>(other.payload_), other.index_); break;
    case kNumbers:
      numbers_ = other.numbers_;
      ++numbers_->holders;
      payload_ = kNumbers;
      break;
    case kBlock:
      lists_ = new Lists(*other.lists_);
      payload_ = kBlock;
      break;
    default: break;
  }
}

KeywordValue& KeywordValue::operator=(const KeywordValue& other) {
  if (this != &other) *this = KeywordValue(other);
  return *this;
}

KeywordValue::NumberBlock* KeywordValue::NewNumbers(size_t size) {
  if (size > UINT32_MAX) throw std::length_error("a list of over 4 billion numbers");
  auto* block = static_cast<NumberBlock*>(std::malloc(sizeof(NumberBlock) + size * sizeof(double)));
  if (block == nullptr) throw std::bad_alloc();
  block->size = static_cast<uint32_t>(size);
  block->holders = 1;
  block->kept = 0;
  return block;
}

void KeywordValue::Release(NumberBlock* block) {
  if (--block->holders > 0) return;
  if (block->kept) StoredLists::Table().Remove(block);
  std::free(block);
}

void KeywordValue::OwnNumbers() {
  if (numbers_->holders == 1) {
    if (numbers_->kept) StoredLists::Table().Remove(numbers_);
    numbers_->kept = 0;
    return;
  }
  NumberBlock* own = NewNumbers(numbers_->size);
  std::copy(numbers_->Values(), numbers_->Values() + numbers_->size, own->Values());
  Release(numbers_);
  numbers_ = own;
}

std::span<double> KeywordValue::NumbersToChange() {
  if (payload_ == kNumbers) {
    OwnNumbers();
    return {numbers_->Values(), numbers_->size};
  }
  if (payload_ == kBlock) return lists_->numbers;
  return {};
}

double KeywordValue::BlockNumber() const { return lists_->number; }

std::span<const double> KeywordValue::BlockNumbers() const { return lists_->numbers; }

int KeywordValue::BlockRefIndex() const { return lists_->refIndex; }

int KeywordValue::BlockCodeIndex() const { return lists_->codeIndex; }

void KeywordValue::SetRefIndex(int position) { SetIndex(kRefIndex, position); }

void KeywordValue::SetCodeIndex(int position) { SetIndex(kCodeIndex, position); }

void KeywordValue::SetIndex(Payload form, int position) {
  if (payload_ == kNothing || payload_ == form) {
    number_ = 0;  // the whole word, so that a copy of its bits copies no stale bytes
    index_ = position;
    payload_ = form;
    return;
  }
  Lists& lists = OwnLists();
  (form == kRefIndex ? lists.refIndex : lists.codeIndex) = position;
}

void KeywordValue::SetNumber(double x) {
  if (payload_ == kNothing || payload_ == kNumber) {
    number_ = x;
    payload_ = kNumber;
  } else {
    OwnLists().number = x;
  }
}

double* KeywordValue::AppendNumbers(size_t count) {
  if (payload_ == kNothing) {
    numbers_ = NewNumbers(count);
    payload_ = kNumbers;
    return numbers_->Values();
  }
  if (payload_ == kNumbers) {
    OwnNumbers();
    const size_t held = numbers_->size;
    if (held + count > UINT32_MAX) throw std::length_error("a list of over 4 billion numbers");
    auto* block =
        static_cast<NumberBlock*>(std::realloc(numbers_, sizeof(NumberBlock) + (held + count) * sizeof(double)));
    if (block == nullptr) throw std::bad_alloc();
    block->size = static_cast<uint32_t>(held + count);
    numbers_ = block;
    return block->Values() + held;
  }
  std::vector<double>& numbers = OwnLists().numbers;
  numbers.resize(numbers.size() + count);
  return numbers.data() + numbers.size() - count;
}

[[gnu::noinline]] KeywordValue::Lists& KeywordValue::OwnLists() {
  if (payload_ == kBlock) return *lists_;
  // A second parsed form: the one held moves into the block beside it.
  auto* lists = new Lists;
  if (payload_ == kNumber) lists->number = number_;
  if (payload_ == kRefIndex) lists->refIndex = index_;
  if (payload_ == kCodeIndex) lists->codeIndex = index_;
  if (payload_ == kNumbers) {
    lists->numbers.assign(numbers_->Values(), numbers_->Values() + numbers_->size);
    Release(numbers_);
  }
  lists_ = lists;
  payload_ = kBlock;
  return *lists_;
}

[[gnu::noinline]] void KeywordValue::FreeBlock() {
  if (payload_ == kNumbers) Release(numbers_);
  if (payload_ == kBlock) delete lists_;
}

const std::vector<std::string>& KeywordValue::RefNames() const {
  return type == LREF && payload_ == kBlock ? lists_->items : kNoItems;
}
const std::vector<std::string>& KeywordValue::Texts() const {
  return type == LTEXT && payload_ == kBlock ? lists_->items : kNoItems;
}
const std::vector<int>& KeywordValue::RefIndices() const { return payload_ == kBlock ? lists_->refIndices : kNoPositions; }
std::vector<int>& KeywordValue::RefIndicesToFill() { return OwnLists().refIndices; }

[[gnu::noinline]] bool KeywordValue::pLNUM(std::string_view listText) {
  // One element more than the list has commas, or none for a text too short to hold brackets:
  // reserving that leaves no spare room in a list that is kept for the whole run.
  const std::string_view inner = listText.size() >= 2 ? listText.substr(1, listText.size() - 2) : std::string_view();
  size_t commas = 0;
  for (char c : inner) commas += c == ',';
  double* at = AppendNumbers(commas + 1);
  bool whole = true;
  SplitList(listText, [&at, &whole](std::string_view element) {
    bool elementWhole;
    *at++ = ReadElement(element, elementWhole);
    whole = whole && elementWhole;
  });
  return whole;
}

[[gnu::noinline]] void KeywordValue::pLREF(std::string_view listText) {
  std::vector<std::string>& items = OwnLists().items;
  SplitList(listText, [&items](std::string_view element) { items.emplace_back(element); });
  // Quoted names lose their quotes, up to the first element that has fewer than two quotes;
  // that one and all after it stay as split.
  for (std::string& element : items) {
    const size_t first = element.find('"');
    const size_t second = first == std::string::npos ? first : element.find('"', first + 1);
    if (second == std::string::npos) break;
    element = element.substr(first + 1, second - first - 1);
  }
}

[[gnu::noinline]] void KeywordValue::pLTEXT(std::string_view listText) {
  std::vector<std::string>& items = OwnLists().items;
  SplitList(listText, [&items](std::string_view element) { items.emplace_back(element); });
  // Two or more quotes: the text between the first two. One quote: the text after it (a quoted
  // text that a comma split in two). No quote: unquoting ends, this and later elements stay.
  for (std::string& element : items) {
    const size_t first = element.find('"');
    if (first == std::string::npos) break;
    const size_t second = element.find('"', first + 1);
    element = second == std::string::npos ? element.substr(first + 1)
                                          : element.substr(first + 1, second - first - 1);
  }
}

static_assert(sizeof(KeywordValue) == 24, "a keyword value stays a small record");
