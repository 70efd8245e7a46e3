// Reading keyword values by object position and keyword name.
#include <cstdint>
#include <cstring>
#include <string>

#include "core/boc.h"
#include "core/runstop.h"
#include "core/truncate_to_int.h"

void BOC::StopOutsideStore(int i, std::string_view K) const {
  StopRun("Object position " + std::to_string(i) + " is outside the store of " + std::to_string(objectAt_.size()) +
          " objects (keyword " + std::string(K) + ")\n");
}

void BOC::StopNotHeld(int i, std::string_view K) const {
  StopRun("[" + objectAt_[static_cast<size_t>(i)]->name + "] " + std::string(K) + " is not a keyword of this object\n");
}

void BOC::StopListElement(int i, std::string_view K, int n) const {
  StopRun("[" + objectAt_[static_cast<size_t>(i)]->name + "] " + std::string(K) + " has not " +
          std::to_string(n) + " values in the list\n");
}

const Objeto& BOC::ClassOf(int i, std::string_view K) const {
  const BObject& o = ObjectAt(i, K);
  const Objeto* c = ClassByNumber(o.classNumber);
  if (c == nullptr) {
    StopRun("[" + o.name + "] " + std::string(K) + ": class number " + std::to_string(o.classNumber) +
            " is not a class of the keyword definition file\n");
  }
  return *c;
}

const KeywordValue& BOC::HeldOtherwise(int i, KeyName K) const {
  const KeywordValue* v = ObjectAt(i, K).Find(K);
  if (v == nullptr) [[unlikely]] StopNotHeld(i, K);
  return *v;
}

template <class Read>
auto BOC::ReadOtherwise(int i, KeyName K, Read read) const {
  return read(HeldOtherwise(i, K));
}

// The reads of most calls: the value found inline, the way off it out of line.
const KeywordValue& BOC::Value(int i, KeyName K) const { return Held(i, K); }

double BOC::Vnum(int i, KeyName K) const {
  const auto number = [](const KeywordValue& v) { return v.Number(); };
  if (const KeywordValue* v = HeldInline(i, K)) [[likely]] return number(*v);
  return ReadOtherwise(i, K, number);
}
// A number beyond the range of int (an input's 2e16 where a whole number is meant) saturates.
int BOC::Vint(int i, KeyName K) const {
  const auto whole = [](const KeywordValue& v) { return TruncateToInt(v.Number()); };
  if (const KeywordValue* v = HeldInline(i, K)) [[likely]] return whole(*v);
  return ReadOtherwise(i, K, whole);
}
std::string BOC::Vtext(int i, KeyName K) const { return Held(i, K).Text(); }
std::string BOC::Vcod(int i, KeyName K) const { return std::string(Held(i, K).CodeText()); }
std::string BOC::Vref(int i, KeyName K) const { return Held(i, K).RefName(); }
int BOC::Vrefid(int i, KeyName K) const {
  const auto position = [](const KeywordValue& v) { return v.RefIndex(); };
  if (const KeywordValue* v = HeldInline(i, K)) [[likely]] return position(*v);
  return ReadOtherwise(i, K, position);
}
std::vector<double> BOC::Vlnum(int i, KeyName K) const {
  const std::span<const double> list = Held(i, K).Numbers();
  return {list.begin(), list.end()};
}
std::vector<std::string> BOC::Vltext(int i, KeyName K) const { return Held(i, K).Texts(); }
std::vector<std::string> BOC::Vlref(int i, KeyName K) const { return Held(i, K).RefNames(); }
std::vector<int> BOC::Vlrefid(int i, KeyName K) const { return Held(i, K).RefIndices(); }

namespace {

// Whether the n characters at a and at b are the same, for n of at least 8, eight at a time (the
// last eight overlap the ones before where n is no multiple of 8): a code text held outside its
// word is longer than a word, and a few words long.
bool SameLongChars(const char* a, const char* b, size_t n) {
  const auto word = [](const char* p) {
    uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
  };
  uint64_t differ = 0;
  for (size_t k = 0; k + sizeof(uint64_t) < n; k += sizeof(uint64_t)) differ |= word(a + k) ^ word(b + k);
  differ |= word(a + n - sizeof(uint64_t)) ^ word(b + n - sizeof(uint64_t));
  return differ == 0;
}

}  // namespace

int BOC::Vcodid(int i, KeyName K) const {
  // A keyword defined once with distinct code texts: the position that the checks found for the
  // value names its code whenever that code's text is the value's (the first code of that text,
  // being the only one). Any other value, a name the layout has not been asked before, and any
  // stop, are left to the scan of CodeNumberByScan. The way here calls nothing but in its last
  // step, so that it keeps no registers across a call.
  if (static_cast<size_t>(i) < objectCount_) [[likely]] {
    const BObject& o = *objectAt_[static_cast<size_t>(i)];
    if (const ClassLayout* entry = ClassEntryOf(o)) [[likely]] {
      const KeywordLayout& layout = *entry->layout;
      const int slot = layout.KnownSlot(K);
      if (slot >= 0) [[likely]] {
        // The keyword's codes are in `codes` only where it is defined once with distinct texts.
        const KeywordLayout::Definition& single = layout.single[static_cast<size_t>(slot)];
        const KeywordValue* v = o.FindAt(slot);
        if (v != nullptr && v->type == COD) {
          const auto at = static_cast<size_t>(v->HeldCodeIndex()) - 1;
          if (at < single.codeCount) {
            // A short text is compared by its word; a longer one by its characters.
            const size_t c = single.firstCode + at;
            const uintptr_t word = v->InlineCodeWord();
            if (word != 0) {
              if (word == layout.codes[c].word) return layout.codes[c].number;
            } else {
              const std::string_view text = v->CodeText();
              const std::string_view code = codeText_[entry->codeTextsAt + c];
              if (text.size() == code.size() && text.size() >= sizeof(uint64_t) &&
                  SameLongChars(text.data(), code.data(), text.size())) {
                return layout.codes[c].number;
              }
            }
          }
        }
      }
    }
  }
  return CodeNumberByScan(i, K);
}

int BOC::CodeNumberByScan(int i, KeyName K) const {
  // An object bound to its class's layout gives its value and the keyword's definitions under
  // one slot, found once; any other is read by name, which also stops the run as a read does.
  const BObject& o = ObjectAt(i, K);
  const Objeto* bound = ClassByNumber(o.classNumber);
  const KeywordLayout* layout = o.BoundLayout();
  const int slot = bound != nullptr && layout != nullptr && layout == bound->Layout().get() ? layout->Slot(K) : -1;
  const KeywordValue* held = slot >= 0 ? o.FindAt(slot) : nullptr;
  const KeywordValue& v = held != nullptr ? *held : Held(i, K);
  const Objeto& c = held != nullptr ? *bound : ClassOf(i, K);
  const std::string_view code = v.CodeText();
  const std::vector<int>& definitions =
      held != nullptr ? layout->definitionsOf[static_cast<size_t>(slot)] : c.DefinitionsOf(K);
  for (int d : definitions) {
    for (const Codigo& allowed : c.keywords[static_cast<size_t>(d)].codes) {
      if (allowed.name == code) return allowed.number;
    }
  }
  // No code of the keyword has this text (a keyword given no code, or a text stored after its
  // code test failed): a step comparing code numbers cannot go on meaningfully.
  StopRun("[" + objectAt_[static_cast<size_t>(i)]->name + "]:{" + std::string(K) + "}" + std::string(code) +
          " is not a COD of this keyword\n");
}

std::string BOC::Vcod(int i, KeyName K, int n) const {
  Held(i, K);
  const Propiedad* p = ClassOf(i, K).FindKeyword(K);
  if (p == nullptr || n < 1 || n > static_cast<int>(p->codes.size())) {
    StopRun("[" + objectAt_[static_cast<size_t>(i)]->name + "] " + std::string(K) + " has not code " +
            std::to_string(n) + " in its list\n");
  }
  return p->codes[static_cast<size_t>(n - 1)].name;
}

double BOC::V1lnum(int i, KeyName K, int n) const {
  // The element found inline; the way off it, and every stop, out of line.
  if (const KeywordValue* v = HeldInline(i, K)) [[likely]] {
    const std::span<const double> list = v->Numbers();
    if (static_cast<size_t>(n) < list.size()) [[likely]] return list[static_cast<size_t>(n)];
  }
  return ElementOtherwise(i, K, n);
}

double BOC::ElementOtherwise(int i, KeyName K, int n) const {
  const std::span<const double> list = Held(i, K).Numbers();
  if (n < 0 || static_cast<size_t>(n) >= list.size()) StopListElement(i, K, n);
  return list[static_cast<size_t>(n)];
}

int BOC::V1lint(int i, KeyName K, int n) const { return TruncateToInt(V1lnum(i, K, n)); }

std::string BOC::V1lref(int i, KeyName K, int n) const {
  const std::vector<std::string>& list = Held(i, K).RefNames();
  if (n < 0 || static_cast<size_t>(n) >= list.size()) StopListElement(i, K, n);
  return list[static_cast<size_t>(n)];
}

std::string BOC::V1ltext(int i, KeyName K, int n) const {
  const std::vector<std::string>& list = Held(i, K).Texts();
  if (n < 0 || static_cast<size_t>(n) >= list.size()) StopListElement(i, K, n);
  return list[static_cast<size_t>(n)];
}

std::vector<double> BOC::Vlnum_Mul(int i, KeyName K, double f) const {
  std::vector<double> list = Vlnum(i, K);
  for (double& x : list) x *= f;
  return list;
}

std::vector<double> BOC::Vlnum_Div(int i, KeyName K, double d) const {
  if (d == 0) {
    // The zero test comes first: it names the object without looking the keyword up.
    StopRun("[" + ObjectAt(i, K).name + "] " + std::string(K) + " attempt of division by 0\n");
  }
  std::vector<double> list = Vlnum(i, K);
  for (double& x : list) x /= d;
  return list;
}
