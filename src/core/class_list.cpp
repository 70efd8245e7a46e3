#include "core/class_list.h"

namespace {

// The engine runs on one thread; a scope is opened and closed on it.
DefinitionFiles* current = nullptr;

}  // namespace

DefinitionFiles::RunScope::RunScope() : outer_(current) {
  if (current != nullptr) return;  // joins the scope open around it
  files_ = std::make_unique<DefinitionFiles>();
  current = files_.get();
}

DefinitionFiles::RunScope::~RunScope() { current = outer_; }

DefinitionFiles* DefinitionFiles::Current() { return current; }

DefinitionFiles::Entry* DefinitionFiles::Find(const std::string& path) {
  auto it = entries_.find(path);
  return it == entries_.end() ? nullptr : &it->second;
}

DefinitionFiles::Entry& DefinitionFiles::Add(const std::string& path, std::shared_ptr<const ClassList> classes,
                                             FileBytes text) {
  Entry& entry = entries_[path];
  entry.classes = std::move(classes);
  entry.verdict.reset();
  entry.unjudgedText = std::move(text);
  return entry;
}
