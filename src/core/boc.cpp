// The object store: its data model, the definition file and objects made in code.
#include "core/boc.h"

#include "core/runlog.h"
#include "core/runstop.h"
#include "core/textfile.h"
#include "core/auxiliar.h"

std::string BOC::ReadDefinitionFile(const std::string& definitionPath) {
  std::string text;
  assure(ReadFileBytes(definitionPath, text), definitionPath);
  return text;
}

void BOC::TakeDefinitions(const std::string& definitionPath, const DefinitionJudge* judge, bool logStage) {
  const bool judged = judge != nullptr && *judge;
  DefinitionFiles* files = DefinitionFiles::Current();
  DefinitionFiles::Entry* entry = files != nullptr ? files->Find(definitionPath) : nullptr;
  rawDefaults_.clear();
  if (entry == nullptr) {
    std::string text = ReadDefinitionFile(definitionPath);
    std::optional<bool> verdict;
    if (judged) verdict = (*judge)(definitionPath, text);
    if (logStage) SendLog("\n  Initializing Matrix...");
    BuildClassList(text, definitionPath);  // stops on a malformed line: nothing is kept then
    if (files != nullptr) {
      entry = &files->Add(definitionPath, classList_, verdict ? std::string() : std::move(text));
      entry->verdict = verdict;
    }
    if (judge != nullptr) original_ = verdict.value_or(false);
  } else {
    if (judged && !entry->verdict) {
      entry->verdict = (*judge)(definitionPath, entry->unjudgedText);
      std::string().swap(entry->unjudgedText);
    }
    if (logStage) SendLog("\n  Initializing Matrix...");
    classList_ = entry->classes;
    if (judge != nullptr) original_ = judged && *entry->verdict;
  }
  if (logStage) SendLog(" OK\n");
}

void BOC::BuildClassList(std::string_view text, const std::string& definitionPath) {
  // One line at a time into the classes, each line's fields read straight into its record.
  ClassListBuilder builder;
  int number = 0;
  ForEachLine(text, [&](std::string_view line) { builder.AddLine(line, ++number); });
  int malformed = 0;
  auto list = std::make_shared<ClassList>();
  list->classes = builder.Finish(&malformed);
  list->byName.reserve(list->classes.size());
  for (size_t c = 0; c < list->classes.size(); ++c) list->byName.try_emplace(list->classes[c].name, static_cast<int>(c));
  classList_ = std::move(list);
  if (malformed != 0) {
    // A definition file that the format does not foresee is not the supplied file.
    StopRun("\nERROR: TOLV Matrix is corrupted. Please reinstall TOLV \n"
            "Line " + std::to_string(malformed) + " of " + definitionPath +
            " is not a class, keyword or code record.\n");
  }
}

void BOC::Init_NOT(const std::string& definitionPath) {
  diagnostics_.Init();
  TakeDefinitions(definitionPath, nullptr, /*logStage=*/false);
}
int BOC::AddObject(BObject&& object) {
  if (const Objeto* c = ClassByNumber(object.classNumber)) object.Bind(c->Layout());
  const int position = static_cast<int>(objectAt_.size());
  BObject& added = objects_.emplace_back(std::move(object));
  objectAt_.push_back(&added);
  objectsByName_.AddForLater(position);
  return position;
}

void BOC::ClearObjects() {
  std::deque<BObject>().swap(objects_);
  std::vector<BObject*>().swap(objectAt_);
  std::vector<SLINE>().swap(lines_);
  objectsByName_.Clear();
}

void BOC::KeepObjects(std::span<const int> positions) {
  released_.Reset();
  released_.name = "released object";
  std::deque<BObject> kept;
  std::vector<BObject*> at(objectAt_.size(), &released_);
  for (const int p : positions) {
    ObjectAt(p, "");
    const auto k = static_cast<size_t>(p);
    if (at[k] != &released_) continue;  // named twice
    kept.push_back(std::move(*objectAt_[k]));
    at[k] = &kept.back();
  }
  objects_.swap(kept);
  objectAt_.swap(at);
  // The index names the kept objects alone, in the order of their positions, as it was made.
  objectsByName_.Clear();
  for (size_t k = 0; k < objectAt_.size(); ++k) {
    if (objectAt_[k] != &released_) objectsByName_.AddForLater(static_cast<int>(k));
  }
  ReleaseInputLines();
}

const BObject& BOC::Object(int i) const { return ObjectAt(i, ""); }


const Objeto* BOC::ClassByName(std::string_view name) const {
  auto it = classList_->byName.find(name);
  return it == classList_->byName.end() ? nullptr : &classList_->classes[static_cast<size_t>(it->second)];
}
