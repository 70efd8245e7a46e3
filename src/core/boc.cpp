// The object store: its data model, the definition file and objects made in code.
#include "core/boc.h"

#include "core/runlog.h"
#include "core/runstop.h"
#include "core/textfile.h"
#include "core/auxiliar.h"

FileBytes BOC::ReadDefinitionFile(const std::string& definitionPath) {
  FileBytes text;
  assure(ReadFileBytes(definitionPath, text), definitionPath);
  return text;
}

void BOC::TakeDefinitions(const std::string& definitionPath, const DefinitionJudge* judge, bool logStage) {
  const bool judged = judge != nullptr && *judge;
  DefinitionFiles* files = DefinitionFiles::Current();
  DefinitionFiles::Entry* entry = files != nullptr ? files->Find(definitionPath) : nullptr;
  if (entry == nullptr) {
    FileBytes text = ReadDefinitionFile(definitionPath);
    std::optional<bool> verdict;
    if (judged) verdict = (*judge)(definitionPath, text.View());
    if (logStage) SendLog("\n  Initializing Matrix...");
    BuildClassList(text.View(), definitionPath);  // stops on a malformed line: nothing is kept then
    if (files != nullptr) {
      entry = &files->Add(definitionPath, classList_, verdict ? FileBytes() : std::move(text));
      entry->verdict = verdict;
    }
    if (judge != nullptr) original_ = verdict.value_or(false);
  } else {
    if (judged && !entry->verdict) {
      entry->verdict = (*judge)(definitionPath, entry->unjudgedText.View());
      entry->unjudgedText = FileBytes();
    }
    if (logStage) SendLog("\n  Initializing Matrix...");
    TakeClassList(entry->classes);
    if (judge != nullptr) original_ = judged && *entry->verdict;
  }
  if (logStage) SendLog(" OK\n");
}

void BOC::BuildClassList(std::string_view text, const std::string& definitionPath) {
  // One line at a time into the classes, each line's fields read straight into its record.
  ClassListBuilder builder;
  builder.Expect(text);
  builder.AddLines(text);
  int malformed = 0;
  auto list = std::make_shared<ClassList>();
  list->classes = builder.Finish(&malformed);
  list->byName.reserve(list->classes.size());
  for (size_t c = 0; c < list->classes.size(); ++c) list->byName.try_emplace(list->classes[c].name, static_cast<int>(c));
  TakeClassList(std::move(list));
  if (malformed != 0) {
    // A definition file that the format does not foresee is not the supplied file.
    StopRun("\nERROR: TOLV Matrix is corrupted. Please reinstall TOLV \n"
            "Line " + std::to_string(malformed) + " of " + definitionPath +
            " is not a class, keyword or code record.\n");
  }
}

void BOC::TakeClassList(std::shared_ptr<const ClassList> list) {
  classList_ = std::move(list);
  const std::vector<Objeto>& classes = classList_->classes;
  // The texts of the codes that each layout keeps (those of its keywords defined once with
  // distinct texts), made for the last class list taken: the stores of a run share one.
  static std::weak_ptr<const ClassList> madeFor;  // the engine runs on one thread
  static std::shared_ptr<const CodeTexts> made;
  if (made == nullptr || madeFor.lock() != classList_) {
    auto texts = std::make_shared<CodeTexts>();
    texts->at.assign(classes.size() + 1, 0);
    for (size_t c = 0; c < classes.size(); ++c) {
      const KeywordLayout* layout = classes[c].Layout().get();
      if (layout == nullptr) continue;
      const size_t at = texts->texts.size();
      texts->at[c + 1] = at;
      texts->texts.resize(at + layout->codes.size());
      for (const KeywordLayout::Definition& single : layout->single) {
        if (single.codeCount == 0) continue;
        const std::vector<Codigo>& codes = classes[c].keywords[static_cast<size_t>(single.position)].codes;
        for (uint32_t k = 0; k < single.codeCount; ++k) texts->texts[at + single.firstCode + k] = codes[k].name;
      }
    }
    made = std::move(texts);
    madeFor = classList_;
  }
  codeTexts_ = made;
  codeText_ = codeTexts_->texts.data();
  layoutByClass_.assign(classes.size() + 1, ClassLayout{});
  layoutCount_ = layoutByClass_.size();
  for (size_t c = 0; c < classes.size(); ++c) {
    layoutByClass_[c + 1] = ClassLayout{classes[c].Layout().get(), codeTexts_->at[c + 1]};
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
  objectCount_ = objectAt_.size();
  objectsByName_.AddForLater(position);
  return position;
}

void BOC::ClearObjects() {
  std::deque<BObject>().swap(objects_);
  std::vector<BObject*>().swap(objectAt_);
  objectCount_ = 0;
  lines_.Release();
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
  objectCount_ = objectAt_.size();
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
