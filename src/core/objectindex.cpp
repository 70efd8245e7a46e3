#include "core/objectindex.h"

void ObjectIndex::Add(std::string_view className, std::string_view name, int position) {
  auto cls = byClass_.find(className);
  if (cls == byClass_.end()) cls = byClass_.emplace(std::string(className), ByName()).first;
  auto it = cls->second.find(name);
  if (it == cls->second.end()) it = cls->second.emplace(std::string(name), std::vector<int>()).first;
  it->second.push_back(position);
}

const std::vector<int>* ObjectIndex::Find(std::string_view className, std::string_view name) const {
  auto cls = byClass_.find(className);
  if (cls == byClass_.end()) return nullptr;
  auto it = cls->second.find(name);
  return it == cls->second.end() ? nullptr : &it->second;
}
