#include "comparison/comparison_object.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "core/numbertext.h"
#include "core/keywordvalue.h"
#include "core/runstop.h"

namespace {

// The longest reference text made without a string of its own.
constexpr size_t kReferenceRoom = 128;
// Whole numbers below this size have the number text of their decimal digits.
constexpr long kWholeNumberTextLimit = 1000000;

// By class number, the most values that an object of the class has been given: the room that the
// next one takes at once. Only room: an object given more holds the rest in blocks of its own.
// (Class numbers are small; one past kHintedClasses shares the last entry.)
constexpr int kHintedClasses = 256;
std::array<size_t, kHintedClasses> mostValues{};
size_t& MostValues(int classNumber) {
  return mostValues[static_cast<size_t>(std::clamp(classNumber, 0, kHintedClasses - 1))];
}

// The value that a number is stored as (NumberTextValue, its six-digit value), remembered by
// the number's bits for the numbers met lately. A comparison building gives the same numbers
// over and over (the multipliers, the notional table values that every zone of a case takes, an
// area that the objects of an element share), and the value is a function of the bits alone, so
// a number met again takes the value worked out before. Zero (either sign), whose bits an entry
// not yet written holds, is its own value and never looked up.
double StoredNumber(double x) {
  if (x == 0) return x;
  struct Entry {
    uint64_t bits = 0;
    double value = 0;
  };
  constexpr int kIndexBits = 10;  // 1024 entries, 16 kB
  static std::array<Entry, size_t{1} << kIndexBits> recent{};
  const auto bits = std::bit_cast<uint64_t>(x);
  Entry& e = recent[static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> (64 - kIndexBits))];
  if (e.bits != bits) {
    e.bits = bits;
    e.value = NonZeroNumberTextValue(x);
  }
  return e.value;
}

}  // namespace

// What the objects of a class of a comparison store start as, found once for each class name
// that the transforms give: the class (the first of that name in the store) and an object of it
// that holds nothing yet, bound to its layout. An entry stands only while the store's classes are
// the ones it was found among, which its layout shows: the empty object holds that layout, so no
// other layout can take its address while the entry lives. Entries serve only while an object is
// made, so any of them may be dropped at any time: they lie in a small table at the hash of the
// store's and the name's addresses (a literal's is the same every time), one to an entry.
struct ComparisonObject::ClassStart {
  const BOC* store = nullptr;
  const char* nameData = nullptr;  // where the class name asked for lay
  std::string name;
  size_t position = 0;  // in the store's classes
  BObject empty;
  std::shared_ptr<const KeywordLayout> layout;  // the one the empty object is bound to
};

namespace {

constexpr size_t kClassStarts = 256;  // a power of 2

ComparisonObject::ClassStart& ClassStartAt(const BOC& comparison, const char* nameData) {
  static std::vector<ComparisonObject::ClassStart> starts(kClassStarts);
  const auto key = reinterpret_cast<uintptr_t>(nameData) ^ (reinterpret_cast<uintptr_t>(&comparison) >> 4);
  return starts[static_cast<size_t>((key * 0x9E3779B97F4A7C15u) >> 56) & (kClassStarts - 1)];
}

}  // namespace

const ComparisonObject::ClassStart& ComparisonObject::StartOf(const BOC& comparison, std::string_view className) {
  const std::vector<Objeto>& classes = comparison.Classes();
  ClassStart& start = ClassStartAt(comparison, className.data());
  if (start.store == &comparison && start.nameData == className.data() && start.name == className &&
      start.position < classes.size() && classes[start.position].Layout().get() == start.empty.BoundLayout()) {
    return start;
  }
  const Objeto* cls = comparison.ClassByName(className);
  if (cls == nullptr)
    StopRun("\nERROR: The keyword definition file defines no class " + std::string(className) +
            " for the comparison building\n");
  start.store = &comparison;
  start.nameData = className.data();
  start.name = std::string(className);
  start.position = static_cast<size_t>(cls - classes.data());
  start.empty = BObject();
  start.empty.classNumber = cls->number;
  start.empty.SetClassName(cls->name);
  start.empty.Bind(cls->Layout());
  start.layout = cls->Layout();
  return start;
}

ComparisonObject::ComparisonObject(const BOC& comparison, std::string_view name, std::string_view nameSuffix,
                                   std::string_view className)
{
  // The object starts as the class's empty object would be copied: its class and layout, with
  // nothing of its own.
  const ClassStart& start = StartOf(comparison, className);
  object_.classNumber = start.empty.classNumber;
  object_.SetClassNameOf(start.empty);
  object_.Bind(start.layout);
  layout_ = object_.BoundLayout();
  std::string full;
  full.reserve(name.size() + nameSuffix.size());
  full.append(name).append(nameSuffix);
  object_.name = std::move(full);
  object_.ReserveValues(MostValues(object_.classNumber));
}

void ComparisonObject::KeepOutsideLayout(KeyName keyword, KeywordValue&& value) {
  object_.Insert(keyword, std::move(value));
}

void ComparisonObject::Add(KeyName keyword, int type, std::string_view text) {
  Put(keyword, [&](KeywordValue& value) { value.Init(type, text); });
}

void ComparisonObject::Number(KeyName keyword, double x) {
  // The value that the six-digit text of x makes, held as its number: the text is written out
  // only when the file is.
  Put(keyword, [x](KeywordValue& value) { value.InitNumber(StoredNumber(x)); });
}

void ComparisonObject::Whole(KeyName keyword, long n) {
  if (n > -kWholeNumberTextLimit && n < kWholeNumberTextLimit) {
    Number(keyword, static_cast<double>(n));
    return;
  }
  Add(keyword, NUM, std::to_string(n));
}

void ComparisonObject::Text(KeyName keyword, std::string_view text) { Add(keyword, TEXT, text); }

void ComparisonObject::Reference(KeyName keyword, std::string_view name, std::string_view suffix) {
  Put(keyword, [&](KeywordValue& value) {
    // The text is made where it fits (nearly every name), with no string of its own.
    char room[kReferenceRoom];
    std::string longer;
    const size_t size = name.size() + suffix.size() + 2;
    char* text = room;
    if (size > sizeof room) {
      longer.resize(size);
      text = longer.data();
    }
    text[0] = '"';
    if (!name.empty()) std::memcpy(text + 1, name.data(), name.size());
    if (!suffix.empty()) std::memcpy(text + 1 + name.size(), suffix.data(), suffix.size());
    text[size - 1] = '"';
    value.Init(REF, std::string_view(text, size));
  });
}

void ComparisonObject::Code(KeyName keyword, std::string_view code) { Add(keyword, COD, code); }

void ComparisonObject::Numbers(KeyName keyword, const std::vector<double>& values) {
  if (values.empty()) {
    Add(keyword, LNUM, NumberListTextOf(values));
    return;
  }
  Put(keyword, [&](KeywordValue& value) {
    std::vector<double> rounded(values.size());
    for (size_t i = 0; i < values.size(); ++i) rounded[i] = StoredNumber(values[i]);
    value.InitNumbers(rounded.data(), rounded.size());
  });
}

void ComparisonObject::ListText(KeyName keyword, std::string_view text) {
  // Only the text reaches the file, which the reader parses when it loads the building: the value
  // holds it as a text value does, unparsed, under the list type.
  Put(keyword, [&](KeywordValue& value) {
    value.Init(TEXT, text);
    value.type = LNUM;
  });
}

int ComparisonObject::AppendTo(BOC& comparison) {
  size_t& most = MostValues(object_.classNumber);
  if (values_ > most) most = values_;
  return comparison.AddObject(std::move(object_));
}

std::string QuotedListText(const std::vector<std::string>& texts) {
  std::string out = "{ ";
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out += ", ";
    out += '"';
    out += texts[i];
    out += '"';
  }
  out += texts.empty() ? "}" : " }";
  return out;
}

std::string NumberListTextOf(const std::vector<double>& values) {
  std::string out = "{ ";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ", ";
    AppendNumberText(out, values[i]);
  }
  out += values.empty() ? "}" : " }";
  return out;
}

std::string NumberTextOf(double x) {
  std::string out;
  AppendNumberText(out, x);
  return out;
}
