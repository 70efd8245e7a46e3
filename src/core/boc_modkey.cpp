// Setting keyword values: a calculation step writes a result back as keyword text, which is
// parsed by the keyword's type and tested like input, so later steps read what the text gives.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/boc.h"
#include "core/numbertext.h"
#include "core/runstop.h"

void BOC::SetKeyword(int i, KeyName K, std::string_view text, bool markModified) {
  SetKeyword(i, K, text, nullptr, markModified);
}

void BOC::SetKeyword(int i, KeyName K, std::string_view text, const KeywordValue* parsed, bool markModified) {
  WriteValue(i, K, markModified, [&](const Propiedad& definition, KeywordValue& value) {
    // A value already parsed by the same type is taken as it is: parsing its text again would
    // give it back field for field.
    if (parsed != nullptr && parsed->type == definition.valueType && parsed->id == -1111 && !parsed->modified) {
      value = *parsed;
    } else {
      value.Init(definition.valueType, text);
    }
  });
}

template <class Make>
void BOC::WriteValue(int i, KeyName K, bool markModified, const Make& make) {
  const Objeto& cls = ClassOf(i, K);  // stops on a position outside the store
  BObject& object = *objectAt_[static_cast<size_t>(i)];
  const int classPos = object.classNumber - 1;
  // An object bound to its class's layout has the keyword's definitions and its value under one
  // slot, found once.
  const KeywordLayout* layout = object.BoundLayout();
  const int slot = layout != nullptr && layout == cls.Layout().get() ? layout->Slot(K) : -1;
  const std::vector<int>& definitions =
      slot >= 0 ? layout->definitionsOf[static_cast<size_t>(slot)] : cls.DefinitionsOf(K);
  for (int d : definitions) {
    const Propiedad& definition = cls.keywords[static_cast<size_t>(d)];
    KeywordValue value;
    make(definition, value);
    value.id = definition.number;
    ComKeyExe(K, value, i, classPos, d);
    // A held value (or the default the object reads) takes the new text, its parse and the
    // positions that the test resolved (a reference keeps pointing at the object it names); it
    // keeps its id and modified flag.
    if (const KeywordValue* held = slot >= 0 ? object.FindAt(slot) : object.Find(K)) {
      value.id = held->id;
      value.modified = held->modified;
    }
    if (markModified) value.modified = true;
    if (slot >= 0) {
      object.SetAt(slot, std::move(value));
    } else {
      object.Set(K, std::move(value));
    }
  }
  if (definitions.empty()) {
    Serror e;
    e.Init(4, -3, 0, i);
    e.name.assign(K);
    e.message = "Unknown keyword: " + std::string(K);
    diagnostics_.errors.push_back(std::move(e));
  }
  StopOnErrors();
}

void BOC::ModKey(int i, KeyName K, std::string_view text) { SetKeyword(i, K, text, false); }

void BOC::ModKeyInp(int i, KeyName K, std::string_view text) { SetKeyword(i, K, text, true); }

void BOC::ModKeyParsed(int i, KeyName K, const KeywordValue& parsed) {
  SetKeyword(i, K, parsed.Text(), &parsed, false);
}

// A value of a keyword without limits, or within them, is made in place: in the value the object
// holds (its id and modified flag stay, as a write keeps them), or in a new one of its own that
// takes those of the default it read. Any other value of a keyword with limits is made apart and
// tested (StoreTested), which records what its tests find.
template <class Make, class Quiet>
void BOC::StoreAtTarget(int i, KeyName K, const NumberTarget& t, const Make& make, const Quiet& quiet) {
  if (t.single->limited && !quiet(*t.single)) [[unlikely]] {
    KeywordValue value;
    make(value);
    StoreTested(i, K, t, std::move(value));
    return;
  }
  if (KeywordValue* own = t.object->OwnToChangeAt(t.slot)) {
    make(*own);
  } else {
    const KeywordValue* read = t.object->DefaultAt(t.slot);  // the class's default, or none
    const int id = read != nullptr ? read->id : DefinitionNumber(t);
    const bool modified = read != nullptr && read->modified;
    KeywordValue& value = t.object->AddAt(t.slot);
    make(value);
    value.id = id;
    value.modified = modified;
  }
  StopOnErrors();
}

// The value tested as ComKeyExe tests input, then stored with the id and modified flag of the
// value the object held or read.
void BOC::StoreTested(int i, KeyName K, const NumberTarget& t, KeywordValue&& value) {
  value.id = DefinitionNumber(t);
  ComKeyExe(K, value, i, t.object->classNumber - 1, t.definition);
  if (const KeywordValue* held = t.object->FindAt(t.slot)) {
    value.id = held->id;
    value.modified = held->modified;
  }
  t.object->SetAt(t.slot, std::move(value));
  StopOnErrors();
}

// A calculation step never stores a number that is not finite: written as text, "inf" or "nan"
// would read back as 0 and every later step would go on with it unawares. The run stops instead,
// naming the object and the keyword, so that the input (or the step) that made it can be found.
void BOC::StopNotFinite(int i, std::string_view K, const double* x, size_t n, bool list) const {
  const BObject& o = ObjectAt(i, K);
  size_t k = 0;
  while (k < n && std::isfinite(x[k])) ++k;
  char text[kNumberTextMax];
  const std::string number(text, WriteNumberText(text, k < n ? x[k] : 0.0));
  const std::string what = list ? "element " + std::to_string(k + 1) + " of " + std::string(K) : std::string(K);
  StopRun("\nERROR: " + o.ClassName() + " \"" + o.name + "\" in " + inputPath_ + ": the calculation gives " + what +
          " = " + number + ", which is not a finite number\n");
}

// The number path gives each value exactly what parsing the number text would, without making
// the text: a NUM keyword holds the number that its text reads as and writes the text only when
// asked (the store as an input file). Other types take the text path.
//
// A finite number has nothing to be tested against but the limits of its keyword: where the
// keyword has none, the tests that ComKeyExe runs on the value would find nothing, so they are
// not run; where it has some, they are. A NUM value that the object holds already takes the
// number in place (its id and modified flag stay, as a write keeps them).
void BOC::ModKeyNumber(int i, KeyName K, double x) {
  double stored;
  if (!NumberTextValueOf(x, stored)) [[unlikely]] StopNotFinite(i, K, &x, 1, false);
  ObjectAt(i, K);  // stops on a position outside the store
  NumberTarget t;
  if (NumberTargetOf(i, K, NUM, t)) [[likely]] {
    StoreAtTarget(
        i, K, t, [stored](KeywordValue& value) __attribute__((always_inline)) { value.InitNumber(stored); },
        [stored](const KeywordLayout::Definition& single) { return WithinRange(single, stored); });
    return;
  }
  WriteNumberByDefinition(i, K, x, stored);
}

void BOC::WriteNumberByDefinition(int i, KeyName K, double x, double stored) {
  char text[kNumberTextMax];
  const auto written = [&] { return std::string_view(text, static_cast<size_t>(WriteNumberText(text, x) - text)); };
  WriteValue(i, K, false, [&](const Propiedad& definition, KeywordValue& value) {
    if (definition.valueType == NUM) {
      value.InitNumber(stored);
    } else {
      value.Init(definition.valueType, written());
    }
  });
}

// A list of the usual length (a year's months, a pair) under a constant name takes the stored
// value of the same list written before under that name, where it is one of the recent ones, or is
// rounded on the stack and entered; either way it is stored by the short way. An empty or long
// one, or one under any other name, takes WriteNumbersOtherwise, with the same outcome.
void BOC::ModKeyNumbers(int i, KeyName K, const double* x, size_t n) {
  WrittenLists* recent = n == 0 || n > kShortList ? nullptr : RecentLists(K);
  if (recent == nullptr) [[unlikely]] {
    WriteNumbersOtherwise(i, K, x, n);
    return;
  }
  const KeywordValue* list = recent->Find(x, n);
  if (list == nullptr) list = &RoundAndRemember(i, K, *recent, x, n);
  StoreNumbers(i, K, x, *list);
}

const KeywordValue& BOC::RoundAndRemember(int i, KeyName K, WrittenLists& recent, const double* x, size_t n) const {
  double rounded[kShortList];
  if (!NumberTextValues(x, n, rounded)) [[unlikely]] StopNotFinite(i, K, x, n, true);
  return recent.Remember(x, n, rounded);
}

const KeywordValue& BOC::WrittenLists::Remember(const double* x, size_t n, const double* rounded) {
  Entry& e = entries[next];
  next = (next + 1) & (kRecentLists - 1);
  e.count = 0;
  e.stored.InitNumbers(rounded, n);
  std::memcpy(e.given, x, n * sizeof(double));
  e.count = n;
  return e.stored;
}

ConstantNames<BOC::WrittenLists*> BOC::writtenListsOf_;

BOC::WrittenLists* BOC::NewWrittenLists(KeyName K) {
  if (!K.IsConstant()) return nullptr;
  // The entries in blocks that never move (a table entry points at its lists), one block per
  // kBlock names; they stay for the life of the process, as the constant names they stand for.
  constexpr size_t kBlock = 16;
  static std::vector<std::unique_ptr<WrittenLists[]>>* blocks = new std::vector<std::unique_ptr<WrittenLists[]>>;
  static size_t usedInLast = kBlock;
  if (usedInLast == kBlock) {
    blocks->push_back(std::make_unique_for_overwrite<WrittenLists[]>(kBlock));
    usedInLast = 0;
  }
  WrittenLists* lists = &blocks->back()[usedInLast++];
  writtenListsOf_.Enter(K, lists);
  return lists;
}

void BOC::WriteNumbersOtherwise(int i, KeyName K, const double* x, size_t n) {
  if (n == 0) {
    ModKey(i, K, NumberListText(x, n));
    return;
  }
  std::vector<double> stored(n);
  if (!NumberTextValues(x, n, stored.data())) StopNotFinite(i, K, x, n, true);
  KeywordValue list;
  list.InitNumbers(stored.data(), n);
  StoreNumbers(i, K, x, list);
}

void BOC::StoreNumbers(int i, KeyName K, const double* x, const KeywordValue& list) {
  ObjectAt(i, K);  // stops on a position outside the store
  NumberTarget t;
  if (NumberTargetOf(i, K, LNUM, t)) [[likely]] {
    StoreAtTarget(
        i, K, t, [&list](KeywordValue& value) __attribute__((always_inline)) { value.InitNumbersOf(list); },
        [&list](const KeywordLayout::Definition& single) {
          bool quiet = true;
          for (const double x : list.Numbers()) quiet &= WithinRange(single, x);
          return quiet;
        });
    return;
  }
  WriteNumbersByDefinition(i, K, x, list);
}

void BOC::WriteNumbersByDefinition(int i, KeyName K, const double* x, const KeywordValue& list) {
  WriteValue(i, K, false, [&](const Propiedad& definition, KeywordValue& value) {
    if (definition.valueType == LNUM) {
      value.InitNumbersOf(list);
    } else {
      value.Init(definition.valueType, NumberListText(x, list.Numbers().size()));
    }
  });
}
