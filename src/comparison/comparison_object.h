// One object of a comparison building as a transform makes it: a name, the definition file's
// class, and keyword values made in code. A keyword given twice keeps its first value. The
// finished object is appended at the end of a comparison store, after which nothing changes it;
// the file writer leaves out any keyword that the class does not define.
//
// A comparison building has thousands of objects and each gets a dozen values or more, so the
// keywords are named as the steps name theirs (a literal is found in the class's layout by its
// address) and its values lie in one block, of the room that the objects of its class have
// needed so far.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/bobject.h"
#include "core/boc.h"
#include "core/keyname.h"
#include "core/keywordvalue.h"

class ComparisonObject {
 public:
  // An object of the class named `className` in the comparison store's classes (read from the
  // definition file when the generation started). A class that the store does not hold is a
  // stop naming it: no comparison file could be read back without it.
  ComparisonObject(const BOC& comparison, std::string_view name, std::string_view className)
      : ComparisonObject(comparison, name, {}, className) {}
  // The same named `name` followed by `nameSuffix`.
  ComparisonObject(const BOC& comparison, std::string_view name, std::string_view nameSuffix,
                   std::string_view className);

  // Type 1: the number in the six-digit text form ("0.333333", "12", "1e-05").
  void Number(KeyName keyword, double x);
  // Type 1 from a whole number, as its decimal digits.
  void Whole(KeyName keyword, long n);
  // Type 2: the text as it is to stand in the file (a text read with Vtext keeps its quotes).
  void Text(KeyName keyword, std::string_view text);
  // Type 3: the referenced name between double quotes; with a suffix, the name followed by it.
  void Reference(KeyName keyword, std::string_view name, std::string_view suffix = {});
  // Type 4: the bare code word.
  void Code(KeyName keyword, std::string_view code);
  // Type 5 from numbers: "{ a, b }" in the six-digit form.
  void Numbers(KeyName keyword, const std::vector<double>& values);
  // Type 5 from a list text that stands in the file as it is (a copied list), held as its text
  // alone: the comparison store only writes it.
  void ListText(KeyName keyword, std::string_view text);

  // Appends the object to the comparison store; returns its position there.
  int AppendTo(BOC& comparison);

  struct ClassStart;

 private:
  // What an object of the class starts as (see ClassStart).
  static const ClassStart& StartOf(const BOC& comparison, std::string_view className);

  // Makes the keyword's value in place by fill(value), on a value made by default, unless a value
  // was given for the keyword before: the first one stays. Every value of a transform passes
  // here, so it is inline, and a keyword of the class's layout (nearly every one) is found once
  // and its value made where the object holds it, with no value moved.
  template <class Fill>
  [[gnu::always_inline]] void Put(KeyName keyword, Fill fill) {
    const int slot = layout_ != nullptr ? layout_->Slot(keyword) : -1;
    if (slot >= 0) [[likely]] {
      if (object_.FindAt(slot) != nullptr) return;
      fill(object_.AddAt(slot));
      ++values_;
      return;
    }
    if (object_.Holds(keyword)) return;
    KeywordValue value;
    fill(value);
    KeepOutsideLayout(keyword, std::move(value));
  }
  void KeepOutsideLayout(KeyName keyword, KeywordValue&& value);
  void Add(KeyName keyword, int type, std::string_view text);

  BObject object_;
  const KeywordLayout* layout_ = nullptr;
  size_t values_ = 0;  // given under slots of the layout
};

// The text "{ "a", "b" }" of a list of texts, each in double quotes; "{ }" for no element.
std::string QuotedListText(const std::vector<std::string>& texts);
// The text "{ 1, 0.5 }" of a list of numbers in the six-digit form; "{ }" for no element.
std::string NumberListTextOf(const std::vector<double>& values);
// The six-digit text of a number.
std::string NumberTextOf(double x);
