// Writing values made beforehand the short way: a value that many objects take (the activity
// values of a zone, a code that set-up writes) is made and parsed once, and where its tests would
// find nothing it is stored without running them, as ModKeyNumber stores a number.
#include <cmath>
#include <cstring>
#include <span>

#include "core/boc.h"

namespace {

// The limits of a definition; -6666 stands for none.
constexpr double kLimitNotGiven = -6666;

// True for a finite x within every limit that d gives: no test has anything to say of it.
bool WithinEveryLimit(const Propiedad& d, double x) {
  if (!std::isfinite(x)) return false;
  for (const double low : {d.errorMin, d.warningMin, d.certMin}) {
    if (low != kLimitNotGiven && x < low) return false;
  }
  for (const double high : {d.errorMax, d.warningMax, d.certMax}) {
    if (high != kLimitNotGiven && x > high) return false;
  }
  return true;
}

}  // namespace

bool BOC::TestsAreQuiet(const Propiedad& d, bool limited, const KeywordValue& v, int& codeIndex) {
  codeIndex = 0;
  switch (d.valueType) {
    case NUM: return limited ? WithinEveryLimit(d, v.Number()) : std::isfinite(v.Number());
    case LNUM: {
      bool quiet = true;
      if (limited) {
        for (const double x : v.Numbers()) quiet &= WithinEveryLimit(d, x);
      } else {
        for (const double x : v.Numbers()) quiet &= std::isfinite(x);
      }
      return quiet;
    }
    case COD: {
      // The first code of that text, as the code test finds it.
      const std::string_view code = v.CodeText();
      for (size_t c = 0; c < d.codes.size(); ++c) {
        const std::string& name = d.codes[c].name;
        if (name.size() == code.size() && std::memcmp(name.data(), code.data(), code.size()) == 0) {
          codeIndex = static_cast<int>(c) + 1;
          return true;
        }
      }
      return false;
    }
    case REF:
    case LREF: return false;  // resolved against the store's objects: the general way
    default: return true;      // texts and lists of texts are not tested
  }
}

void BOC::ModKeyPrepared(int i, KeyName K, const KeywordValue& prepared) {
  ModKeysPrepared(i, std::span<const KeyName>(&K, 1), std::span<const KeywordValue>(&prepared, 1));
}

void BOC::ModKeysPrepared(int i, std::span<const KeyName> keywords, std::span<const KeywordValue> values) {
  // The short way needs object i bound to its class's layout.
  BObject* object = static_cast<size_t>(i) < objectAt_.size() ? objectAt_[static_cast<size_t>(i)] : nullptr;
  const Objeto* cls = object != nullptr ? ClassByNumber(object->classNumber) : nullptr;
  const KeywordLayout* layout = object != nullptr ? object->BoundLayout() : nullptr;
  if (cls == nullptr || layout == nullptr || layout != cls->Layout().get()) layout = nullptr;
  for (size_t k = 0; k < values.size(); ++k) {
    const KeyName K = keywords[k];
    const KeywordValue& prepared = values[k];
    // ModKeyParsed takes the value as it is only when it was made by Init and not marked modified.
    if (layout != nullptr && prepared.id == -1111 && !prepared.modified) {
      const int slot = layout->Slot(K);
      const KeywordLayout::Definition* single = slot >= 0 ? &layout->single[static_cast<size_t>(slot)] : nullptr;
      int codeIndex = 0;
      if (single != nullptr && single->position >= 0 && single->valueType == prepared.type) {
        const Propiedad& d = cls->keywords[static_cast<size_t>(single->position)];
        if (TestsAreQuiet(d, single->limited, prepared, codeIndex)) {
          // The value, with the position its test gives it, and the id and modified mark of the
          // value it replaces (or the definition's number, where the object held none).
          KeywordValue value(prepared);
          if (codeIndex > 0) value.SetCodeIndex(codeIndex);
          if (const KeywordValue* held = object->FindAt(slot)) {
            value.id = held->id;
            value.modified = held->modified;
          } else {
            value.id = d.number;
          }
          object->SetAt(slot, std::move(value));
          StopOnErrors();
          continue;
        }
      }
    }
    ModKeyParsed(i, K, prepared);
  }
}
