// One object of a comparison building as a transform makes it: a name, the definition file's
// class, and keyword values made in code from their texts. A keyword given twice keeps its first
// value. The finished object is appended at the end of a comparison store, after which nothing
// changes it; the file writer leaves out any keyword that the class does not define.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/bobject.h"
#include "core/boc.h"
#include "core/keywordvalue.h"

class ComparisonObject {
 public:
  // An object of the class named `className` in the comparison store's classes (read from the
  // definition file when the generation started). A class that the store does not hold is a
  // stop naming it: no comparison file could be read back without it.
  ComparisonObject(const BOC& comparison, std::string_view name, std::string_view className);

  // Type 1: the number in the six-digit text form ("0.333333", "12", "1e-05").
  void Number(std::string_view keyword, double x);
  // Type 1 from a whole number, as its decimal digits.
  void Whole(std::string_view keyword, long n);
  // Type 2: the text as it is to stand in the file (a text read with Vtext keeps its quotes).
  void Text(std::string_view keyword, std::string_view text);
  // Type 3: the referenced name between double quotes.
  void Reference(std::string_view keyword, std::string_view name);
  // Type 4: the bare code word.
  void Code(std::string_view keyword, std::string_view code);
  // Type 5 from numbers: "{ a, b }" in the six-digit form.
  void Numbers(std::string_view keyword, const std::vector<double>& values);
  // Type 5 from a list text that stands in the file as it is (a copied list).
  void ListText(std::string_view keyword, std::string_view text);

  const BObject& Object() const { return object_; }
  // Appends the object to the comparison store; returns its position there.
  int AppendTo(BOC& comparison);

 private:
  void Add(std::string_view keyword, int type, std::string_view text);

  BObject object_;
  KeywordValue value_;  // reused for every keyword (id -1111)
};

// The text "{ "a", "b" }" of a list of texts, each in double quotes; "{ }" for no element.
std::string QuotedListText(const std::vector<std::string>& texts);
// The text "{ 1, 0.5 }" of a list of numbers in the six-digit form; "{ }" for no element.
std::string NumberListTextOf(const std::vector<double>& values);
// The six-digit text of a number.
std::string NumberTextOf(double x);
