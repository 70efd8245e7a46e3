#include "library/PROJECTLibraryDef.h"

#include <algorithm>
#include <iostream>

#include "core/textfile.h"
#include "core/auxiliar.h"
#include "library/libraryline.h"
#include "library/librarycommon.h"
#include "library/qund5.h"

namespace {

// Grows or overwrites a value list by the record-number rule: a negative number stores
// nothing, a number past the end first fills the gap with copies of the value.
template <class T>
void StoreAt(std::vector<T>& list, const T& value, int number) {
  if (number < 0) return;
  const auto n = static_cast<size_t>(number);
  if (n < list.size()) {
    list[n] = value;
    return;
  }
  list.resize(n + 1, value);
}


}  // namespace

void PROJECTDefaults::Init(const std::string& path, int /*mode*/) {
  // One read of the file, whose integrity trailer is judged over the bytes read.
  FileBytes bytes;
  assure(ReadFileBytes(path, bytes), path);
  const std::string_view file = bytes.View();
  RecordNumberLimit numberLimit(file);
  // A line holds at most one name, nearly always a numeric one: room for a line of every 64 bytes
  // (the file's lines average 63), so that the name index is not built again as it grows.
  numberNames_.reserve(numberNames_.size() + file.size() / 64 + 16);
  numbers_.reserve(numbers_.size() + file.size() / 64 + 16);
  const auto load = [&](std::string_view line, size_t index) {
    if (!line.empty() && line.front() == '$') return;
    LibraryLineReader reader(line);
    int type = 0, number = 0;
    std::string_view name;
    // A line whose head or value does not read is skipped whole, and so is a record number out
    // of the file's reach.
    if (!reader.ReadDefaultHead(type, number, name)) return;
    if (!numberLimit.Admits(number, index, line)) return;
    if (type == 1) {
      double value = 0;
      if (!reader.ReadNumber(value)) return;
      numberNames_.emplace(std::string(name), number);  // the first line of a name keeps it
      InsertDefault(value, number);
    } else if (type == 2) {
      std::string value;
      if (!reader.ReadQuotedText(value)) return;
      textNames_.emplace(std::string(name), number);
      InsertDefault(value, number);
    }
  };
  original_ = WalkLibraryFile(path, file, load);
}

double PROJECTDefaults::ValueOfNew(KeyName name) const {
  const auto it = numberNames_.find(name.view());
  const double* value = it == numberNames_.end() ? nullptr : RecordAt(numbers_, it->second);
  if (value == nullptr) {
    NoteMissing(name);  // a missing name is counted at every lookup, so it is never entered
    return kMissingNumber;
  }
  if (name.IsConstant()) constantNumbers_.Enter(name, it->second);
  return *value;
}

int PROJECTDefaults::Vint(KeyName name) const { return TruncateToInt(Value(name)); }

std::string PROJECTDefaults::TValue(std::string_view name) const {
  const auto it = textNames_.find(name);
  const std::string* value = it == textNames_.end() ? nullptr : RecordAt(texts_, it->second);
  if (value == nullptr) {
    NoteMissing(name);
    return kMissingText;
  }
  return *value;
}

double PROJECTDefaults::Value(int number) const {
  const double* value = RecordAt(numbers_, number);
  return value == nullptr ? kMissingNumber : *value;
}

int PROJECTDefaults::Vint(int number) const { return TruncateToInt(Value(number)); }

std::string PROJECTDefaults::TValue(int number) const {
  const std::string* value = RecordAt(texts_, number);
  return value == nullptr ? kMissingText : *value;
}

void PROJECTDefaults::InsertDefault(double value, int number) { StoreAt(numbers_, value, number); }

void PROJECTDefaults::InsertDefault(const std::string& value, int number) { StoreAt(texts_, value, number); }

void PROJECTDefaults::Clear() {
  constantNumbers_.Clear();
  numberNames_.clear();
  textNames_.clear();
  numbers_.clear();
  texts_.clear();
}

std::vector<std::string> PROJECTDefaults::MissingNames() const { return SortedNames(missingNames_); }

void PROJECTDefaults::NoteMissing(std::string_view name) const {
  ++missing_;
  if (missingNames_.find(name) != missingNames_.end()) return;
  missingNames_.emplace(std::string(name), 0);
  if (firstMissing_.size() < kFirstMissingKept) firstMissing_.emplace_back(name);
}

void PROJECTDefaults::TEST() const {
  std::cout << "Inicio de Test PROJECTDefaults\n";
  for (const std::string& name : SortedNames(numberNames_)) std::cout << name << " " << Value(numberNames_.find(name)->second) << "\n";
  for (const std::string& name : SortedNames(textNames_)) std::cout << name << " " << TValue(textNames_.find(name)->second) << "\n";
  std::cout << "Fin de Test PROJECTDefaults\n";
}
