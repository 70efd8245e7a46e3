// The object store: its data model, the definition file and objects made in code.
#include "core/boc.h"

#include "core/runstop.h"
#include "core/textfile.h"
#include "core/auxiliar.h"

std::string BOC::ReadDefinitionFile(const std::string& definitionPath, const DefinitionJudge* judge) {
  std::string text;
  assure(ReadFileBytes(definitionPath, text), definitionPath);
  if (judge != nullptr) original_ = *judge && (*judge)(definitionPath, text);
  return text;
}

void BOC::BuildClassList(std::string_view text, const std::string& definitionPath) {
  // One line at a time into the classes, each line's fields read straight into its record.
  ClassListBuilder builder;
  int number = 0;
  ForEachLine(text, [&](std::string_view line) { builder.AddLine(line, ++number); });
  int malformed = 0;
  classes_ = builder.Finish(&malformed);
  rawDefaults_.clear();
  classByName_.clear();
  classByName_.reserve(classes_.size());
  for (size_t c = 0; c < classes_.size(); ++c) classByName_.try_emplace(classes_[c].name, static_cast<int>(c));
  if (malformed != 0) {
    // A definition file that the format does not foresee is not the supplied file.
    StopRun("\nERROR: TOLV Matrix is corrupted. Please reinstall TOLV \n"
            "Line " + std::to_string(malformed) + " of " + definitionPath +
            " is not a class, keyword or code record.\n");
  }
}

void BOC::Init_NOT(const std::string& definitionPath) {
  diagnostics_.Init();
  BuildClassList(ReadDefinitionFile(definitionPath), definitionPath);
}
int BOC::AddObject(BObject object) {
  if (const Objeto* c = ClassByNumber(object.classNumber)) object.Bind(c->Layout());
  objects_.push_back(std::move(object));
  objectAt_.push_back(&objects_.back());
  const int position = static_cast<int>(objects_.size()) - 1;
  const BObject& added = objects_.back();
  objectsByName_.Add(added.ClassName(), added.name, position);
  return position;
}

void BOC::ClearObjects() {
  objects_.clear();
  objectAt_.clear();
  lines_.clear();
  objectsByName_.Clear();
}

const BObject& BOC::Object(int i) const { return ObjectAt(i, ""); }


const Objeto* BOC::ClassByName(std::string_view name) const {
  auto it = classByName_.find(name);
  return it == classByName_.end() ? nullptr : &classes_[static_cast<size_t>(it->second)];
}
