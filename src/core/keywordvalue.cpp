#include "core/keywordvalue.h"

#include "core/decimal.h"
#include "core/numbertext.h"

#include <cctype>
#include <cstdlib>

namespace {

const std::vector<std::string> kNoItems;
const std::vector<int> kNoPositions;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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

double LeadingNumber(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  const size_t begin = i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && IsDigit(text[i])) ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < n && IsDigit(text[j])) {
      while (j < n && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  // The prefix is a plain decimal number, which strtod reads the same in the "C" locale.
  double value = 0;
  if (ShortDecimal(text.substr(begin, i - begin), value)) return value;
  char small[64];
  std::string big;
  const char* p;
  const size_t len = i - begin;
  if (len < sizeof small) {
    text.copy(small, len, begin);
    small[len] = '\0';
    p = small;
  } else {
    big.assign(text.substr(begin, len));
    p = big.c_str();
  }
  return std::strtod(p, nullptr);
}

double NumberTextValue(double x) {
  double value;
  if (NumberTextDecimal(x, value)) return value;
  char text[kNumberTextMax];
  const char* end = WriteNumberText(text, x);
  return LeadingNumber(std::string_view(text, static_cast<size_t>(end - text)));
}

void KeywordValue::Reset() {
  type = 0;
  number = 0;
  text_.assign(" ");
  textForm_ = kTextHeld;
  refIndex = 0;
  codeIndex = 0;
  numbers.clear();
  lists_.reset();
  reset_ = true;
}

void KeywordValue::Init(int valueType, std::string_view valueText) {
  Reset();
  type = valueType;
  text_.assign(valueText);
  switch (type) {
    case NUM: number = LeadingNumber(valueText); break;
    case LNUM: pLNUM(valueText); break;
    case LREF: pLREF(valueText); break;
    case LTEXT: pLTEXT(valueText); break;
    default: break;  // TEXT, REF and COD keep the text; other types are not parsed
  }
}

void KeywordValue::InitNumber(double x) {
  Reset();
  type = NUM;
  text_.clear();
  number = x;
  textForm_ = kNumberText;
}

void KeywordValue::InitNumbers(const double* x, size_t n) {
  Reset();
  type = LNUM;
  text_.clear();
  numbers.assign(x, x + n);
  textForm_ = kListText;
}

void KeywordValue::AppendText(std::string& out) const {
  switch (textForm_) {
    case kNumberText:
      AppendNumberText(out, number);
      return;
    case kListText:
      out += "{ ";
      for (size_t k = 0; k < numbers.size(); ++k) {
        if (k > 0) out += ", ";
        AppendNumberText(out, numbers[k]);
      }
      out += " }";
      return;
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

std::string KeywordValue::RefName() const {
  if (type != REF) return reset_ ? " " : "";
  const std::string_view text = text_.view();
  if (text.size() <= 2) return "";
  return std::string(text.substr(1, text.size() - 2));
}

std::string_view KeywordValue::CodeText() const {
  if (type != COD) return reset_ ? " " : "";
  return text_.view();
}

KeywordValue::KeywordValue(const KeywordValue& other)
    : id(other.id),
      type(other.type),
      modified(other.modified),
      reset_(other.reset_),
      textForm_(other.textForm_),
      number(other.number),
      refIndex(other.refIndex),
      codeIndex(other.codeIndex),
      numbers(other.numbers),
      lists_(other.lists_ ? std::make_unique<Lists>(*other.lists_) : nullptr),
      text_(other.text_) {}

KeywordValue& KeywordValue::operator=(const KeywordValue& other) {
  if (this != &other) *this = KeywordValue(other);
  return *this;
}

KeywordValue::Lists& KeywordValue::OwnLists() {
  if (!lists_) lists_ = std::make_unique<Lists>();
  return *lists_;
}

const std::vector<std::string>& KeywordValue::RefNames() const {
  return type == LREF && lists_ ? lists_->items : kNoItems;
}
const std::vector<std::string>& KeywordValue::Texts() const { return type == LTEXT && lists_ ? lists_->items : kNoItems; }
const std::vector<int>& KeywordValue::RefIndices() const { return lists_ ? lists_->refIndices : kNoPositions; }
std::vector<int>& KeywordValue::RefIndicesToFill() { return OwnLists().refIndices; }

void KeywordValue::pLNUM(std::string_view listText) {
  // One element more than the list has commas, or none for a text too short to hold brackets:
  // reserving that leaves no spare room in a list that is kept for the whole run.
  const std::string_view inner = listText.size() >= 2 ? listText.substr(1, listText.size() - 2) : std::string_view();
  size_t commas = 0;
  for (char c : inner) commas += c == ',';
  numbers.reserve(numbers.size() + commas + 1);
  SplitList(listText, [this](std::string_view element) { numbers.push_back(LeadingNumber(element)); });
}

void KeywordValue::pLREF(std::string_view listText) {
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

void KeywordValue::pLTEXT(std::string_view listText) {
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

static_assert(sizeof(KeywordValue) <= 64, "a keyword value stays a small record");
