#include "comparison/comparison_object.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/numbertext.h"
#include "core/keywordvalue.h"
#include "core/runstop.h"

namespace {

// Whole numbers below this size have the number text of their decimal digits.
constexpr long kWholeNumberTextLimit = 1000000;

// By class number, the most values that an object of the class has been given: the room that the
// next one takes at once. Only room: an object given more holds the rest in blocks of its own.
// (Class numbers are small; one past kHintedClasses shares the last entry.)
constexpr int kHintedClasses = 256;
size_t& MostValues(int classNumber) {
  static std::vector<size_t> most(kHintedClasses, 0);
  return most[static_cast<size_t>(std::clamp(classNumber, 0, kHintedClasses - 1))];
}

}  // namespace

ComparisonObject::ComparisonObject(const BOC& comparison, std::string_view name, std::string_view className) {
  const Objeto* cls = comparison.ClassByName(className);
  if (cls == nullptr)
    StopRun("\nERROR: The keyword definition file defines no class " + std::string(className) +
            " for the comparison building\n");
  object_.name = std::string(name);
  object_.classNumber = cls->number;
  object_.SetClassName(cls->name);
  object_.Bind(cls->Layout());
  layout_ = cls->Layout().get();
  object_.ReserveValues(MostValues(cls->number));
}

int ComparisonObject::Open(KeyName keyword) const {
  const int slot = layout_ != nullptr ? layout_->Slot(keyword) : -1;
  if (slot >= 0) return object_.FindAt(slot) != nullptr ? kGiven : slot;
  return object_.Holds(keyword) ? kGiven : -1;
}

void ComparisonObject::Keep(KeyName keyword, int slot, KeywordValue&& value) {
  if (slot >= 0) {
    object_.InsertAt(slot, std::move(value));
    ++values_;
  } else {
    object_.Insert(keyword, std::move(value));
  }
}

void ComparisonObject::Add(KeyName keyword, int type, std::string_view text) {
  const int slot = Open(keyword);
  if (slot == kGiven) return;
  KeywordValue value;
  value.Init(type, text);
  Keep(keyword, slot, std::move(value));
}

void ComparisonObject::Number(KeyName keyword, double x) {
  // The value that the six-digit text of x makes, held as its number: the text is written out
  // only when the file is.
  const int slot = Open(keyword);
  if (slot == kGiven) return;
  KeywordValue value;
  value.InitNumber(NumberTextValue(x));
  Keep(keyword, slot, std::move(value));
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
  const int slot = Open(keyword);
  if (slot == kGiven) return;
  std::string text;
  text.reserve(name.size() + suffix.size() + 2);
  text += '"';
  text += name;
  text += suffix;
  text += '"';
  KeywordValue value;
  value.Init(REF, text);
  Keep(keyword, slot, std::move(value));
}

void ComparisonObject::Code(KeyName keyword, std::string_view code) { Add(keyword, COD, code); }

void ComparisonObject::Numbers(KeyName keyword, const std::vector<double>& values) {
  if (values.empty()) {
    Add(keyword, LNUM, NumberListTextOf(values));
    return;
  }
  const int slot = Open(keyword);
  if (slot == kGiven) return;
  std::vector<double> rounded(values.size());
  for (size_t i = 0; i < values.size(); ++i) rounded[i] = NumberTextValue(values[i]);
  KeywordValue value;
  value.InitNumbers(rounded.data(), rounded.size());
  Keep(keyword, slot, std::move(value));
}

void ComparisonObject::ListText(KeyName keyword, std::string_view text) { Add(keyword, LNUM, text); }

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
