// The named default values of the defaults library file: numbers and texts under separate names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/cvline.h"  // NameIndex: hashed names with string_view lookups
#include "core/keyname.h"

class PROJECTDefaults {
 public:
  // Loads the file (adding to what the set holds) and records its integrity verdict.
  // The mode has no effect. A file that does not open ends the run through assure.
  void Init(const std::string& path, int mode = 0);
  bool IsOriginal() const { return original_; }

  // The numeric default of that name; -5555 when there is none. A constant name (a literal of the
  // steps) is looked up by its text once and then found by its address.
  double Value(KeyName name) const {
    if (name.IsConstant()) {
      if (const int* number = constantNumbers_.Find(name)) [[likely]] return Value(*number);
    }
    return ValueOfNew(name);
  }
  int Vint(KeyName name) const;
  // The text default of that name; "-5555" when there is none.
  std::string TValue(std::string_view name) const;

  // By record number (the position in the list of its type); -5555 outside the list.
  double Value(int number) const;
  int Vint(int number) const;
  std::string TValue(int number) const;

  void InsertDefault(double value, int number);
  void InsertDefault(const std::string& value, int number);

  // Empties names and values; the integrity verdict stays.
  void Clear();
  // Debug listing on standard output.
  void (TEST)() const;  // parenthesised so that a test framework's TEST macro cannot expand it

  // How many lookups asked for a name that the set does not hold, and those names in byte
  // order, so that a run over the shipped files can show that every name it forms exists.
  long MissingLookups() const { return missing_; }
  std::vector<std::string> MissingNames() const;
  // The first missing names in the order they were first asked for (at most kFirstMissingKept).
  const std::vector<std::string>& FirstMissingNames() const { return firstMissing_; }

 private:
  NameIndex numberNames_;
  NameIndex textNames_;
  std::vector<double> numbers_;
  std::vector<std::string> texts_;
  bool original_ = false;
  mutable long missing_ = 0;
  mutable NameIndex missingNames_;
  mutable std::vector<std::string> firstMissing_;

  void NoteMissing(std::string_view name) const;
  // A name that is not a constant already found: looked up by its text, and a constant entered.
  double ValueOfNew(KeyName name) const;
  mutable ConstantNames<int> constantNumbers_;  // the records of the constant names found
};
