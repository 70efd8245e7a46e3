#include "core/cvline.h"

#include <algorithm>
#include <cstdlib>

#include "core/keywordvalue.h"

namespace {

// Integer fields read as the C library's atoi: white space, optional sign, digits.
int LeadingInt(const std::string& s) { return std::atoi(s.c_str()); }

const std::string& Field(const std::vector<std::string>& fields, size_t i) {
  static const std::string kEmpty;
  return i < fields.size() ? fields[i] : kEmpty;
}

const std::vector<int> kNoDefinitions;

}  // namespace

void CSVLINE::Init() {
  fields.clear();
  size_t start = 0;
  for (size_t comma; (comma = lineText.find(',', start)) != std::string::npos; start = comma + 1) {
    fields.emplace_back(lineText, start, comma - start);
  }
  recordKind = 0;
  if (Field(fields, 0) == "$") return;
  switch (LeadingInt(Field(fields, 1))) {
    case 1: pObj(); break;
    case 2: pKey(); break;
    case 3: pCod(); break;
    default: break;
  }
}

void CSVLINE::pObj() {
  number = LeadingInt(Field(fields, 2));
  name = Field(fields, 3);
  minCount = LeadingInt(Field(fields, 4));
  maxCount = LeadingInt(Field(fields, 5));
  classExtra = Field(fields, 6);
  recordKind = 1;
}

void CSVLINE::pKey() {
  number = LeadingInt(Field(fields, 2));
  name = Field(fields, 3);
  valueType = LeadingInt(Field(fields, 4));
  defaultText = Field(fields, 5);
  if (valueType == NUM || valueType == LNUM) {
    errorMin = LeadingNumber(Field(fields, 6));
  } else {
    target = Field(fields, 6);
    targetByCode = Field(fields, 7) == "K";
  }
  errorMax = LeadingNumber(Field(fields, 7));
  warningMin = LeadingNumber(Field(fields, 8));
  warningMax = LeadingNumber(Field(fields, 9));
  certMin = LeadingNumber(Field(fields, 10));
  certMax = LeadingNumber(Field(fields, 11));
  keywordExtra = Field(fields, 12);
  recordKind = 2;
}

void CSVLINE::pCod() {
  number = LeadingInt(Field(fields, 2));
  name = Field(fields, 3);
  recordKind = 3;
}

bool CSVLINE::WellFormed() const {
  switch (recordKind) {
    case 1: return fields.size() >= 7;
    case 2: return fields.size() >= 13;
    case 3: return fields.size() >= 4;
    default: return true;
  }
}

Propiedad::Propiedad(const CSVLINE& line)
    : number(line.number),
      name(line.name),
      valueType(line.valueType),
      defaultText(line.defaultText),
      errorMin(line.errorMin),
      errorMax(line.errorMax),
      warningMin(line.warningMin),
      warningMax(line.warningMax),
      certMin(line.certMin),
      certMax(line.certMax),
      target(line.target),
      targetByCode(line.targetByCode),
      keywordExtra(line.keywordExtra) {}

Objeto::Objeto(const CSVLINE& line)
    : number(line.number),
      name(line.name),
      minCount(line.minCount),
      maxCount(line.maxCount),
      classExtra(line.classExtra) {}

void Objeto::BuildLayout() {
  auto layout = std::make_shared<KeywordLayout>();
  layout->slotOf.reserve(keywords.size());
  for (int d = 0; d < static_cast<int>(keywords.size()); ++d) {
    const std::string& keyword = keywords[static_cast<size_t>(d)].name;
    auto [it, added] = layout->slotOf.try_emplace(keyword, static_cast<int>(layout->names.size()));
    if (added) {
      layout->names.push_back(keyword);
      layout->definitionsOf.emplace_back();
    }
    layout->definitionsOf[static_cast<size_t>(it->second)].push_back(d);
  }
  layout->slotsByName.resize(layout->names.size());
  for (size_t s = 0; s < layout->names.size(); ++s) layout->slotsByName[s] = static_cast<int>(s);
  std::sort(layout->slotsByName.begin(), layout->slotsByName.end(),
            [&](int a, int b) { return layout->names[static_cast<size_t>(a)] < layout->names[static_cast<size_t>(b)]; });
  layout_ = std::move(layout);
}

const std::vector<int>& Objeto::DefinitionsOf(std::string_view keyword) const {
  if (!layout_) return kNoDefinitions;
  const int slot = layout_->Slot(keyword);
  return slot < 0 ? kNoDefinitions : layout_->definitionsOf[static_cast<size_t>(slot)];
}

const Propiedad* Objeto::FindKeyword(std::string_view keyword) const {
  const std::vector<int>& defs = DefinitionsOf(keyword);
  return defs.empty() ? nullptr : &keywords[static_cast<size_t>(defs.front())];
}

std::vector<Objeto> BuildClasses(const std::vector<CSVLINE>& lines, int* malformedLine) {
  std::vector<Objeto> classes;
  int malformed = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const CSVLINE& line = lines[i];
    if (line.recordKind == 0) continue;
    const bool orphan = (line.recordKind == 2 && classes.empty()) ||
                        (line.recordKind == 3 && (classes.empty() || classes.back().keywords.empty()));
    if (orphan || !line.WellFormed()) {
      if (malformed == 0) malformed = static_cast<int>(i) + 1;
      if (orphan) continue;
    }
    switch (line.recordKind) {
      case 1: classes.emplace_back(line); break;
      case 2: classes.back().keywords.emplace_back(line); break;
      case 3: classes.back().keywords.back().codes.push_back({line.number, line.name}); break;
      default: break;
    }
  }
  for (Objeto& c : classes) c.BuildLayout();
  if (malformedLine != nullptr) *malformedLine = malformed;
  return classes;
}
