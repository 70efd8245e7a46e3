// Input checks and defaults: the tests of one keyword value (on reading and when set in code),
// object counts and required keywords, default values, and the resolution of codes and
// references once every object is read.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "core/boc.h"
#include "core/runlog.h"
#include "core/runstop.h"

namespace {

constexpr double kNoLimit = -6666;

bool IsReference(int valueType) { return valueType == REF || valueType == LREF; }

// Whether two texts are equal, their lengths compared first: a code is compared with every code
// of its keyword, nearly all of them of another length.
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

template <class Record>
Record MakeRecord(int kind, int code, int textByCode, int line, std::string_view keyword) {
  Record r;
  r.Init(kind, code, textByCode, line);
  if (!keyword.empty()) r.name.assign(keyword);
  return r;
}

// The values that meet every limit of a keyword: above each lower limit it has and below each
// upper one, so that the limit tests of a long list need not run element by element.
struct QuietRange {
  double low = -std::numeric_limits<double>::infinity();
  double high = std::numeric_limits<double>::infinity();

  explicit QuietRange(const Propiedad& d) {
    for (double limit : {d.errorMin, d.warningMin, d.certMin}) {
      if (limit != kNoLimit) low = std::max(low, limit);
    }
    for (double limit : {d.errorMax, d.warningMax, d.certMax}) {
      if (limit != kNoLimit) high = std::min(high, limit);
    }
  }
  // False for NaN and the infinities too, which the finiteness test takes.
  bool Holds(double x) const { return x >= low && x <= high && std::isfinite(x); }
};

// Whether x is the not-given marker (-5555 or -6666) that the keyword takes as its default: such
// a value given in the input (or written by a step) stands for "not given", as leaving the
// keyword out does, so it passes the limits that a given value must meet.
bool IsDefaultMarker(const Propiedad& d, double x) {
  if (x != -5555 && x != -6666) return false;
  std::string_view text = d.defaultText;
  if (d.valueType == LNUM) {
    // A default list holds one element: "( -5555 )".
    while (!text.empty() && (text.front() == '(' || text.front() == ' ')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ')' || text.back() == ' ')) text.remove_suffix(1);
  }
  return NumberTextReadWhole(NUM, text) && !text.empty() && LeadingNumber(text) == x;
}

}  // namespace

void BOC::RecordError(const RecordForm& form, int code, std::string_view info) {
  Serror e = MakeRecord<Serror>(form.kind, code, form.textByCode, form.line, form.keyword);
  e.info.assign(info);
  diagnostics_.errors.push_back(std::move(e));
}

bool BOC::TestLimits(const Propiedad& d, double x, const RecordForm& form) {
  // Limits are inclusive; -6666 means no limit and is never compared. The first failure is the
  // one recorded.
  if (IsDefaultMarker(d, x)) return false;
  auto below = [x](double limit) { return limit != kNoLimit && x < limit; };
  auto above = [x](double limit) { return limit != kNoLimit && x > limit; };
  if (below(d.errorMin) || above(d.errorMax)) {
    RecordError(form, -5);
  } else if (below(d.warningMin) || above(d.warningMax)) {
    diagnostics_.warnings.push_back(MakeRecord<Swarn>(form.kind, -1, form.textByCode, form.line, form.keyword));
  } else if (below(d.certMin) || above(d.certMax)) {
    diagnostics_.cwarnings.push_back(MakeRecord<Scwarn>(form.kind, 1, form.textByCode, form.line, form.keyword));
  } else {
    return false;
  }
  return true;
}

bool BOC::TestFinite(double& x, const RecordForm& form) {
  // A number too large for a double reads as infinity: it lies beyond every limit, also where
  // the keyword has none, and no infinity is kept in the store.
  if (std::isfinite(x)) return false;
  RecordError(form, -5);
  x = 0;
  return true;
}

void BOC::AppendRefPositions(const std::vector<std::string>& names, std::string_view className,
                             std::vector<int>& positions) const {
  for (const std::string& name : names) {
    const std::span<const int> at = objectsByName_.Find(className, name);
    positions.insert(positions.end(), at.begin(), at.end());
  }
}

void BOC::TestValue(const Propiedad& d, KeywordValue& value, const RecordForm& form,
                    std::string_view requiredClass, bool fillRefIndices) {
  switch (d.valueType) {
    case NUM: {
      double x = value.Number();
      if (TestFinite(x, form)) value.ChangeNumber(x);
      else TestLimits(d, x, form);
      break;
    }
    case LNUM: {
      // One diagnostic at most for a whole list: the first failure of its first failing element.
      bool recorded = false;
      const QuietRange quiet(d);
      // Nearly every list has nothing to say; only one that has is taken to be changed, so that a
      // list shared with other values stays shared.
      const std::span<const double> numbers = value.Numbers();
      if (std::all_of(numbers.begin(), numbers.end(), [&quiet](double x) { return quiet.Holds(x); })) break;
      for (double& x : value.NumbersToChange()) {
        if (quiet.Holds(x)) continue;  // finite and within every limit: no test has anything to say
        if (!recorded) recorded = TestFinite(x, form) || TestLimits(d, x, form);
        else if (!std::isfinite(x)) x = 0;
      }
      break;
    }
    case REF: {
      // The first object of the required class with that name; only objects already in the store
      // are candidates, so on reading a reference names an earlier object.
      const std::span<const int> at = objectsByName_.Find(requiredClass, value.RefNameView());
      if (!at.empty()) value.SetRefIndex(at.front());
      else RecordError(form, -7);
      break;
    }
    case LREF:
      for (const std::string& name : value.RefNames()) {
        if (objectsByName_.Find(requiredClass, name).empty()) RecordError(form, -7);
      }
      if (fillRefIndices) AppendRefPositions(value.RefNames(), requiredClass, value.RefIndicesToFill());
      break;
    case COD: {
      const std::string_view code = value.CodeText();
      for (size_t c = 0; c < d.codes.size(); ++c) {
        if (SameText(d.codes[c].name, code)) {
          value.SetCodeIndex(static_cast<int>(c) + 1);
          return;
        }
      }
      RecordError(form, -6, code);
      break;
    }
    default:
      break;  // texts and lists of texts are not tested
  }
}

void BOC::StopNoDefinition(int classPos, int keywordPos, std::string_view K) const {
  StopRun("Keyword definition " + std::to_string(keywordPos) + " of class position " + std::to_string(classPos) +
          " is not in the keyword definition file (keyword " + std::string(K) + ")\n");
}

[[gnu::noinline]] void BOC::ComKey(const BObject& object, KeywordValue& value, int line, int classPos, int keywordPos) {
  const Propiedad& d = DefinitionAt(classPos, keywordPos, "");
  const RecordForm form{1, 1, line, {}};
  std::string_view requiredClass = d.target;
  if (IsReference(d.valueType) && d.targetByCode) {
    // The class comes from a code keyword on an earlier line of the same object.
    const KeywordValue* naming = object.Find(d.target);
    if (naming == nullptr) RecordError(form, -13);
    else requiredClass = naming->CodeText();
  }
  TestValue(d, value, form, requiredClass, /*fillRefIndices=*/false);
}

void BOC::ComKeyExe(std::string_view K, KeywordValue& value, int objectPos, int classPos, int keywordPos) {
  const Propiedad& d = DefinitionAt(classPos, keywordPos, K);
  const RecordForm form{5, 3, objectPos, K};
  std::string namingCode;
  std::string_view requiredClass = d.target;
  if (IsReference(d.valueType) && d.targetByCode) {
    namingCode = Vcod(objectPos, d.target);  // stops when the object lacks the naming keyword
    requiredClass = namingCode;
  }
  // A list of references gets its positions here too, so that it reads right after ModKey.
  TestValue(d, value, form, requiredClass, /*fillRefIndices=*/true);
}

void BOC::Require() {
  std::vector<int> count(Classes().size(), 0);
  for (const BObject& o : objects_) {
    if (ClassByNumber(o.classNumber) != nullptr) ++count[static_cast<size_t>(o.classNumber - 1)];
  }
  auto record = [this](int code, std::string message) {
    Serror e;
    e.Init(2, code, 0, 0);
    e.message = std::move(message);
    diagnostics_.errors.push_back(std::move(e));
  };
  for (size_t c = 0; c < Classes().size(); ++c) {
    const Objeto& cls = Classes()[c];
    if (cls.minCount != kNoLimit && count[c] < cls.minCount) {
      record(-9, "       *** ERROR *** At least " + std::to_string(cls.minCount) + " " + cls.name + " needed");
    }
    if (cls.maxCount != kNoLimit && count[c] > cls.maxCount) {
      record(-10, "       *** ERROR *** Number of " + cls.name + " = " + std::to_string(count[c]) +
                      ". Maximum admisible = " + std::to_string(cls.maxCount));
    }
  }
  if (objects_.empty()) return;
  // The required keywords of each class and their slots in its layout, found once.
  struct Required {
    const Propiedad* d;
    int slot;
  };
  std::vector<std::vector<Required>> required(Classes().size());
  for (size_t c = 0; c < Classes().size(); ++c) {
    const KeywordLayout* layout = Classes()[c].Layout().get();
    for (const Propiedad& d : Classes()[c].keywords) {
      if (d.defaultText == "REQ") required[c].push_back({&d, layout != nullptr ? layout->Slot(d.name) : -1});
    }
  }
  for (const BObject& o : objects_) {
    const Objeto* cls = ClassByNumber(o.classNumber);
    if (cls == nullptr) continue;
    // An object bound to its class's layout holds a keyword of the layout in that keyword's slot.
    const bool bound = o.BoundLayout() != nullptr && o.BoundLayout() == cls->Layout().get();
    for (const auto& [d, slot] : required[static_cast<size_t>(o.classNumber - 1)]) {
      const bool held = bound && slot >= 0 ? o.FindAt(slot) != nullptr : o.Holds(d->name);
      if (!held) {
        record(-11, "       *** ERROR *** Keyword " + d->name + " in Object [" + o.ClassName() + "] \"" + o.name +
                        "\" is required.");
      }
    }
  }
}

std::vector<KeywordValue> BOC::DefaultValues(const Objeto& cls) const {
  std::vector<KeywordValue> defaults(cls.keywords.size());
  for (size_t k = 0; k < cls.keywords.size(); ++k) {
    const Propiedad& d = cls.keywords[k];
    const bool blank = d.defaultText == "NC" || d.defaultText == "EXP";
    defaults[k].Init(d.valueType, blank ? std::string_view(" ") : std::string_view(d.defaultText));
  }
  return defaults;
}

const std::shared_ptr<const SlotDefaults>& BOC::ClassDefaults(size_t c) {
  // Kept with the class list, so that the stores of a run that share the list share them too.
  std::vector<std::shared_ptr<const SlotDefaults>>& byClass = classList_->slotDefaults;
  if (byClass.size() < Classes().size()) byClass.resize(Classes().size());
  std::shared_ptr<const SlotDefaults>& made = byClass[c];
  if (!made) {
    // A keyword defined twice takes the default of its first definition, as filling one
    // definition after another in file order would leave it.
    const Objeto& cls = Classes()[c];
    std::vector<KeywordValue> byDefinition = DefaultValues(cls);
    auto bySlot = std::make_shared<SlotDefaults>();
    bySlot->reserve(cls.Layout()->names.size());
    for (const std::vector<int>& definitions : cls.Layout()->definitionsOf) {
      bySlot->push_back(std::move(byDefinition[static_cast<size_t>(definitions.front())]));
    }
    made = std::move(bySlot);
  }
  return made;
}

void BOC::Fill() {
  // Each class's default values are parsed once; the objects read them until a value is
  // written, instead of each holding a copy. Each class's are found once for the pass.
  std::vector<const std::shared_ptr<const SlotDefaults>*> byClass(Classes().size(), nullptr);
  int count = 0;
  for (BObject& o : objects_) {
    if (ClassByNumber(o.classNumber) != nullptr) {
      const std::shared_ptr<const SlotDefaults>*& defaults = byClass[static_cast<size_t>(o.classNumber - 1)];
      if (defaults == nullptr) defaults = &ClassDefaults(static_cast<size_t>(o.classNumber - 1));
      o.FillFrom(*defaults);
    }
    if (++count > kObjectsPerMark) {
      SendLog(".");
      count = 0;
    }
  }
}

void BOC::FillId(int i) {
  ObjectAt(i, "");
  BObject& o = *objectAt_[static_cast<size_t>(i)];
  if (ClassByNumber(o.classNumber) != nullptr) o.FillFrom(ClassDefaults(static_cast<size_t>(o.classNumber - 1)));
}

void BOC::Resolve(const BObject& o, const Propiedad& d, KeywordValue& v) const {
  switch (d.valueType) {
    case COD: {
      // Every code is compared: with repeated code texts the last one counts.
      const std::string_view code = v.CodeText();
      for (size_t c = 0; c < d.codes.size(); ++c) {
        if (SameText(d.codes[c].name, code)) v.SetCodeIndex(static_cast<int>(c) + 1);
      }
      break;
    }
    case REF:
      // The last object of that name and class; none leaves the position found on reading.
      if (const std::span<const int> at = objectsByName_.Find(d.target, v.RefNameView()); !at.empty()) {
        v.SetRefIndex(at.back());
      }
      break;
    case LREF:
      if (!v.RefNames().empty()) {
        AppendRefPositions(v.RefNames(), RefClass(o, d), v.RefIndicesToFill());
      }
      break;
    default:
      break;
  }
}

std::string_view BOC::RefClass(const BObject& o, const Propiedad& d) const {
  // A "K"-marked list names objects of the class that its code keyword gives.
  if (d.targetByCode) {
    if (const KeywordValue* naming = o.Find(d.target)) return naming->CodeText();
  }
  return d.target;
}

void BOC::CODREFid() { CODREFid(nullptr); }

void BOC::CODREFid(const ReadObjects* read) {
  // The defaults of a class resolve alike for every object that reads them, so they are
  // resolved once per class; only a "K"-marked list whose code keyword names another class
  // resolves differently in an object, which then holds that value itself.
  std::vector<std::shared_ptr<const SlotDefaults>> resolved(Classes().size());
  // By class, the slots of its "K"-marked lists, found once (most classes have none).
  std::vector<std::vector<size_t>> codeNamedLists(Classes().size());
  std::vector<bool> listsFound(Classes().size(), false);
  // By class, its defaults as the objects read them, found once for the pass.
  std::vector<const SlotDefaults*> defaultsOf(Classes().size(), nullptr);
  const auto classDefaults = [&](size_t c) {
    const SlotDefaults*& defaults = defaultsOf[c];
    if (defaults == nullptr) defaults = ClassDefaults(c).get();
    return defaults;
  };
  const BObject none;
  // A reference of an object just read was found on reading (a reference not found is an error,
  // which stops the load before this pass): the first earlier object of the class and name. The
  // pass gives it the last object of that name of the class it is defined to name, which is the
  // same one where no two objects share a class and name and the reference names the class it is
  // defined to name (not one that a code gives).
  const bool namesShared = objectsByName_.HasSharedKeys();
  size_t nextRead = 0;
  int count = 0;
  for (BObject& o : objects_) {
    const Objeto* cls = ClassByNumber(o.classNumber);
    const ReadObjects::Object* readObject = nullptr;
    if (read != nullptr && nextRead < read->objects.size() && read->objects[nextRead].object == &o) {
      readObject = &read->objects[nextRead++];
    }
    if (cls != nullptr && o.BoundLayout() == cls->Layout().get()) {
      // A value under a slot of its class's layout has that slot's definitions.
      const KeywordLayout& layout = *cls->Layout();
      const auto resolve = [&](int slot, KeywordValue& v) {
        // A code that the check on reading found is the only one of its text where the codes'
        // texts are distinct: the pass would find it again.
        const KeywordLayout::Definition& single = layout.single[static_cast<size_t>(slot)];
        if (single.position >= 0 && single.valueType == COD && single.distinctCodes && v.type == COD &&
            v.CodeIndex() > 0) {
          return;
        }
        // Only codes and references are resolved.
        if (single.position >= 0 && single.valueType != COD && single.valueType != REF && single.valueType != LREF) {
          return;
        }
        const Propiedad& d = cls->keywords[static_cast<size_t>(layout.definitionsOf[static_cast<size_t>(slot)].front())];
        if (readObject != nullptr && single.position >= 0 && single.valueType == REF && !d.targetByCode &&
            !namesShared) {
          return;
        }
        Resolve(o, d, v);
      };
      if (readObject != nullptr) {
        // Its reading found the slots that may need the pass; the values of the others are
        // neither codes nor references, or codes it found.
        for (size_t k = 0; k < readObject->slots; ++k) {
          const int slot = read->slots[readObject->firstSlot + k];
          if (KeywordValue* v = o.OwnToChangeAt(slot)) resolve(slot, *v);
        }
      } else {
        o.ForEachOwnInLayout(resolve);
      }
      o.ForEachOwnOutsideLayout([&](const std::string& keyword, KeywordValue& v) {
        if (const Propiedad* d = cls->FindKeyword(keyword)) Resolve(o, *d, v);
      });
    } else {
      o.ForEachOwn([&](const std::string& keyword, KeywordValue& v) {
        if (const Propiedad* d = cls != nullptr ? cls->FindKeyword(keyword) : nullptr) Resolve(o, *d, v);
      });
    }
    if (cls != nullptr && o.Defaults() && o.Defaults().get() == classDefaults(static_cast<size_t>(o.classNumber - 1))) {
      const size_t c = static_cast<size_t>(o.classNumber - 1);
      const KeywordLayout& layout = *cls->Layout();
      if (!resolved[c]) {
        auto bySlot = std::make_shared<SlotDefaults>(*o.Defaults());
        for (size_t slot = 0; slot < bySlot->size(); ++slot) {
          const Propiedad& d = cls->keywords[static_cast<size_t>(layout.definitionsOf[slot].front())];
          Resolve(none, d, (*bySlot)[slot]);
        }
        resolved[c] = std::move(bySlot);
      }
      if (!listsFound[c]) {
        listsFound[c] = true;
        for (size_t slot = 0; slot < layout.names.size(); ++slot) {
          const Propiedad& d = cls->keywords[static_cast<size_t>(layout.definitionsOf[slot].front())];
          if (d.valueType == LREF && d.targetByCode) codeNamedLists[c].push_back(slot);
        }
      }
      for (size_t slot : codeNamedLists[c]) {
        const Propiedad& d = cls->keywords[static_cast<size_t>(layout.definitionsOf[slot].front())];
        if (RefClass(o, d) == d.target) continue;
        const std::string& keyword = layout.names[slot];
        if (o.Owns(keyword)) continue;
        KeywordValue own = (*o.Defaults())[slot];
        Resolve(o, d, own);
        if (own.RefIndices() != (*resolved[c])[slot].RefIndices()) o.Set(keyword, own);
      }
      o.FillFrom(resolved[c]);
    }
    if (o.KeywordCount() > 0 && count > kObjectsPerMark) {
      SendLog(".");
      count = 0;
    }
    ++count;
  }
}
