#include "comparison/comparison_object.h"

#include <utility>

#include "core/numbertext.h"
#include "core/keywordvalue.h"
#include "core/runstop.h"

ComparisonObject::ComparisonObject(const BOC& comparison, std::string_view name, std::string_view className) {
  const Objeto* cls = comparison.ClassByName(className);
  if (cls == nullptr)
    StopRun("\nERROR: The keyword definition file defines no class " + std::string(className) +
            " for the comparison building\n");
  object_.name = std::string(name);
  object_.classNumber = cls->number;
  object_.SetClassName(cls->name);
  object_.Bind(cls->Layout());
}

void ComparisonObject::Add(std::string_view keyword, int type, std::string_view text) {
  if (object_.Holds(keyword)) return;  // the first value given stays
  value_.Reset();
  value_.Init(type, text);
  object_.Insert(keyword, value_);
}

void ComparisonObject::Number(std::string_view keyword, double x) {
  // The value that the six-digit text of x makes, held as its number: the text is written out
  // only when the file is.
  if (object_.Holds(keyword)) return;
  value_.Reset();
  value_.type = NUM;
  value_.InitNumber(NumberTextValue(x));
  object_.Insert(keyword, value_);
}

void ComparisonObject::Whole(std::string_view keyword, long n) { Add(keyword, NUM, std::to_string(n)); }

void ComparisonObject::Text(std::string_view keyword, std::string_view text) { Add(keyword, TEXT, text); }

void ComparisonObject::Reference(std::string_view keyword, std::string_view name) {
  std::string text;
  text.reserve(name.size() + 2);
  text += '"';
  text += name;
  text += '"';
  Add(keyword, REF, text);
}

void ComparisonObject::Code(std::string_view keyword, std::string_view code) { Add(keyword, COD, code); }

void ComparisonObject::Numbers(std::string_view keyword, const std::vector<double>& values) {
  if (values.empty()) {
    Add(keyword, LNUM, NumberListTextOf(values));
    return;
  }
  if (object_.Holds(keyword)) return;
  std::vector<double> rounded(values.size());
  for (size_t i = 0; i < values.size(); ++i) rounded[i] = NumberTextValue(values[i]);
  value_.Reset();
  value_.type = LNUM;
  value_.InitNumbers(rounded.data(), rounded.size());
  object_.Insert(keyword, value_);
}

void ComparisonObject::ListText(std::string_view keyword, std::string_view text) { Add(keyword, LNUM, text); }

int ComparisonObject::AppendTo(BOC& comparison) { return comparison.AddObject(std::move(object_)); }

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
