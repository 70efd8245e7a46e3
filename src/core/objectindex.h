// Store positions of objects by class name and object name, so that a reference finds the
// objects it names with two hash lookups instead of a scan of the store.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/cvline.h"

class ObjectIndex {
 public:
  void Add(std::string_view className, std::string_view name, int position);
  void Clear() { byClass_.clear(); }
  // The positions of the objects of that class and name in ascending order, or nullptr.
  const std::vector<int>* Find(std::string_view className, std::string_view name) const;

 private:
  using ByName = std::unordered_map<std::string, std::vector<int>, StringHash, std::equal_to<>>;
  std::unordered_map<std::string, ByName, StringHash, std::equal_to<>> byClass_;
};
