// One object of a building description: its name, its class and its keyword values.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/cvline.h"
#include "core/keywordvalue.h"
#include "core/sline.h"
#include "core/sourcelines.h"

class BObject {
 public:
  std::string name = " ";       // the text between the quotes of its header line
  int classNumber = 0;          // the definition file's number of its class (from 1)
  std::string className = " ";  // the class name as written on the header line
  SourceLines sourceLines;      // copies of its input lines; none for objects made in code

  BObject() = default;

  // Name and class name one blank, class number 0, no keyword values, no source lines.
  void Reset();

  // Attaches the keyword layout of the object's class, so that values are held by slot.
  // Values already held are kept. A store binds every object appended to it.
  void Bind(const std::shared_ptr<const KeywordLayout>& layout);

  // The value held under the keyword, or nullptr.
  const KeywordValue* Find(std::string_view keyword) const;
  KeywordValue* Find(std::string_view keyword);
  bool Holds(std::string_view keyword) const { return Find(keyword) != nullptr; }

  // Stores the value under the keyword unless the object already holds that keyword
  // (one value per name: the first stays). Returns true when it was stored.
  bool Insert(std::string_view keyword, const KeywordValue& value);
  // Stores the value under the keyword, replacing a held one.
  void Set(std::string_view keyword, const KeywordValue& value);

  size_t KeywordCount() const;

  // Calls f(name, value) for every held keyword in ascending byte order of the name.
  template <class F>
  void ForEachByName(F f) const;
  // The same, with the values open to change.
  template <class F>
  void ForEachByName(F f);

 private:
  KeywordValue* FindSlot(int slot);
  void EnsureSlots();

  std::shared_ptr<const KeywordLayout> layout_;
  std::vector<KeywordValue> slots_;  // by slot of the layout; empty until the first value
  std::vector<unsigned char> held_;  // 1 where slots_ holds a value
  std::map<std::string, KeywordValue, std::less<>> extra_;  // keywords outside the layout
};

template <class F>
void BObject::ForEachByName(F f) {
  const BObject& self = *this;
  self.ForEachByName([&](const std::string& keyword, const KeywordValue& v) { f(keyword, const_cast<KeywordValue&>(v)); });
}

template <class F>
void BObject::ForEachByName(F f) const {
  auto extra = extra_.begin();
  if (layout_ && !slots_.empty()) {
    for (int slot : layout_->slotsByName) {
      if (!held_[static_cast<size_t>(slot)]) continue;
      const std::string& keyword = layout_->names[static_cast<size_t>(slot)];
      for (; extra != extra_.end() && extra->first < keyword; ++extra) f(extra->first, extra->second);
      f(keyword, slots_[static_cast<size_t>(slot)]);
    }
  }
  for (; extra != extra_.end(); ++extra) f(extra->first, extra->second);
}
