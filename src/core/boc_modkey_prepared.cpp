// Writing values made beforehand the short way: a value that many objects take (the activity
// values of a zone, a code that set-up writes) is made and parsed once, and where its tests would
// find nothing it is stored without running them, as ModKeyNumber stores a number.
#include <cmath>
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
      for (const double x : v.Numbers()) quiet &= limited ? WithinEveryLimit(d, x) : std::isfinite(x);
      return quiet;
    }
    case COD: {
      // The first code of that text, as the code test finds it.
      const std::string_view code = v.CodeText();
      for (size_t c = 0; c < d.codes.size(); ++c) {
        if (d.codes[c].name == code) {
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
  // ModKeyParsed takes the value as it is only when it was made by Init and not marked modified.
  if (static_cast<size_t>(i) < objectAt_.size() && prepared.id == -1111 && !prepared.modified) {
    BObject& object = *objectAt_[static_cast<size_t>(i)];
    const Objeto* cls = ClassByNumber(object.classNumber);
    const KeywordLayout* layout = object.BoundLayout();
    if (cls != nullptr && layout != nullptr && layout == cls->Layout().get()) {
      const int slot = layout->Slot(K);
      const KeywordLayout::Definition* single = slot >= 0 ? &layout->single[static_cast<size_t>(slot)] : nullptr;
      int codeIndex = 0;
      if (single != nullptr && single->position >= 0 && single->valueType == prepared.type &&
          TestsAreQuiet(cls->keywords[static_cast<size_t>(single->position)], single->limited, prepared, codeIndex)) {
        // The value, with the position its test gives it, and the id and modified mark of the
        // value it replaces (or the definition's number, where the object held none).
        KeywordValue value(prepared);
        if (codeIndex > 0) value.SetCodeIndex(codeIndex);
        if (const KeywordValue* held = object.FindAt(slot)) {
          value.id = held->id;
          value.modified = held->modified;
        } else {
          value.id = cls->keywords[static_cast<size_t>(single->position)].number;
        }
        object.SetAt(slot, std::move(value));
        StopOnErrors();
        return;
      }
    }
  }
  ModKeyParsed(i, K, prepared);
}
