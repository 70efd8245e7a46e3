// Writing values made beforehand the short way: a value that many objects take (the activity
// values of a zone, a code that set-up writes) is made and parsed once, and where its tests would
// find nothing it is stored without running them, as ModKeyNumber stores a number.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>

#include "core/boc.h"

namespace {

// The exponent of a double that is not finite.
constexpr uint64_t kExponentBits = 0x7FF0000000000000u;

}  // namespace

bool BOC::TestsAreQuiet(const Propiedad& d, const KeywordLayout& layout, const KeywordLayout::Definition& single,
                        const KeywordValue& v, int& codeIndex) {
  codeIndex = 0;
  const bool limited = single.limited;
  switch (d.valueType) {
    case NUM: return limited ? WithinRange(single, v.Number()) : std::isfinite(v.Number());
    case LNUM: {
      const std::span<const double> numbers = v.Numbers();
      if (limited) {
        bool quiet = true;
        for (const double x : numbers) quiet &= WithinRange(single, x);
        return quiet;
      }
      // Finite: the exponent bits are not all set.
      uint64_t infinite = 0;
      for (const double x : numbers) {
        const auto bits = std::bit_cast<uint64_t>(x);
        infinite |= static_cast<uint64_t>((bits & kExponentBits) == kExponentBits);
      }
      return infinite == 0;
    }
    case COD: {
      // The first code of that text, as the code test finds it. Where the codes' texts are
      // distinct, a short text is the one code whose word is its own.
      if (const uintptr_t word = v.InlineCodeWord(); word != 0 && single.distinctCodes) {
        const KeywordLayout::Code* codes = layout.codes.data() + single.firstCode;
        for (uint32_t c = 0; c < single.codeCount; ++c) {
          if (codes[c].word == word) {
            codeIndex = static_cast<int>(c) + 1;
            return true;
          }
        }
        return false;
      }
      const std::string_view code = v.CodeText();
      for (size_t c = 0; c < d.codes.size(); ++c) {
        const std::string& name = d.codes[c].name;
        if (name.size() == code.size() && (code.empty() || name[0] == code[0]) &&
            std::memcmp(name.data(), code.data(), code.size()) == 0) {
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
  BObject* object = static_cast<size_t>(i) < objectAt_.size() ? objectAt_[static_cast<size_t>(i)] : nullptr;
  const Objeto* cls = object != nullptr ? ClassByNumber(object->classNumber) : nullptr;
  const KeywordLayout* layout = object != nullptr ? object->BoundLayout() : nullptr;
  if (cls != nullptr && layout != nullptr && layout == cls->Layout().get() && prepared.id == -1111 &&
      !prepared.modified) {
    const int slot = layout->Slot(K);
    const KeywordLayout::Definition* single = slot >= 0 ? &layout->single[static_cast<size_t>(slot)] : nullptr;
    int codeIndex = 0;
    if (single != nullptr && single->position >= 0 && single->valueType == prepared.type) {
      const Propiedad& d = cls->keywords[static_cast<size_t>(single->position)];
      if (TestsAreQuiet(d, *layout, *single, prepared, codeIndex)) {
        KeywordValue value(prepared);
        if (codeIndex > 0) value.SetCodeIndex(codeIndex);
        StoreQuiet(*object, slot, d.number, std::move(value));
        return;
      }
    }
  }
  ModKeyParsed(i, K, prepared);
}

void BOC::StoreQuiet(BObject& object, int slot, int definitionNumber, KeywordValue&& value) {
  // The id and modified mark of the value it replaces, or the definition's number where the
  // object held none.
  if (const KeywordValue* held = object.FindAt(slot)) {
    value.id = held->id;
    value.modified = held->modified;
  } else {
    value.id = definitionNumber;
  }
  object.SetAt(slot, std::move(value));
  StopOnErrors();
}

PreparedValues BOC::PrepareValues(int classNumber, std::span<const KeyName> keywords,
                                  std::vector<KeywordValue> values) const {
  PreparedValues prepared;
  const Objeto* cls = ClassByNumber(classNumber);
  const KeywordLayout* layout = cls != nullptr ? cls->Layout().get() : nullptr;
  if (layout != nullptr) prepared.layout_ = cls->Layout();
  prepared.entries_.reserve(values.size());
  for (size_t k = 0; k < values.size(); ++k) {
    PreparedValues::Entry& e = prepared.entries_.emplace_back(PreparedValues::Entry{keywords[k], std::move(values[k])});
    if (layout == nullptr || e.value.id != -1111 || e.value.modified) continue;
    const int slot = layout->Slot(e.keyword);
    const KeywordLayout::Definition* single = slot >= 0 ? &layout->single[static_cast<size_t>(slot)] : nullptr;
    if (single == nullptr || single->position < 0 || single->valueType != e.value.type) continue;
    const Propiedad& d = cls->keywords[static_cast<size_t>(single->position)];
    int codeIndex = 0;
    if (!TestsAreQuiet(d, *layout, *single, e.value, codeIndex)) continue;
    if (codeIndex > 0) e.value.SetCodeIndex(codeIndex);
    e.slot = slot;
    e.definition = d.number;
  }
  return prepared;
}

void BOC::ModKeysPrepared(int i, const PreparedValues& prepared) {
  BObject* object = static_cast<size_t>(i) < objectAt_.size() ? objectAt_[static_cast<size_t>(i)] : nullptr;
  const Objeto* cls = object != nullptr ? ClassByNumber(object->classNumber) : nullptr;
  // The short way for an object bound to the layout of its class, for which they were prepared.
  const bool ofThisClass = cls != nullptr && prepared.layout_ != nullptr && object->BoundLayout() == prepared.layout_.get() &&
                            cls->Layout() == prepared.layout_;
  for (const PreparedValues::Entry& e : prepared.entries_) {
    if (ofThisClass && e.slot >= 0) {
      StoreQuiet(*object, e.slot, e.definition, KeywordValue(e.value));
    } else {
      ModKeyParsed(i, e.keyword, e.value);
    }
  }
}
