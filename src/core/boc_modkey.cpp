// Setting keyword values: a calculation step writes a result back as keyword text, which is
// parsed by the keyword's type and tested like input, so later steps read what the text gives.
#include <string>

#include "core/boc.h"

void BOC::SetKeyword(int i, std::string_view K, std::string_view text, bool markModified) {
  SetKeyword(i, K, text, nullptr, markModified);
}

void BOC::SetKeyword(int i, std::string_view K, std::string_view text, const KeywordValue* parsed, bool markModified) {
  const Objeto& cls = ClassOf(i, K);  // stops on a position outside the store
  const int classPos = objects_[static_cast<size_t>(i)].classNumber - 1;
  BObject& object = objects_[static_cast<size_t>(i)];
  const std::vector<int>& definitions = cls.DefinitionsOf(K);
  for (int d : definitions) {
    const Propiedad& definition = cls.keywords[static_cast<size_t>(d)];
    // A value already parsed by the same type is taken as it is: parsing its text again would
    // give it back field for field.
    KeywordValue value;
    if (parsed != nullptr && parsed->type == definition.valueType && parsed->id == -1111 && !parsed->modified) {
      value = *parsed;
    } else {
      value.Init(definition.valueType, text);
    }
    value.id = definition.number;
    ComKeyExe(K, value, i, classPos, d);
    // A held value (or the default the object reads) takes the new text, its parse and the
    // positions that the test resolved (a reference keeps pointing at the object it names); it
    // keeps its id and modified flag.
    if (const KeywordValue* held = object.Find(K)) {
      value.id = held->id;
      value.modified = held->modified;
    }
    if (markModified) value.modified = true;
    object.Set(K, std::move(value));
  }
  if (definitions.empty()) {
    Serror e;
    e.Init(4, -3, 0, i);
    e.name.assign(K);
    e.message = "Unknown keyword: " + std::string(K);
    diagnostics_.errors.push_back(std::move(e));
  }
  if (!diagnostics_.errors.empty()) {
    diagnostics_.AddEWC();
    Parar();
  }
}

void BOC::ModKey(int i, std::string_view K, std::string_view text) { SetKeyword(i, K, text, false); }

void BOC::ModKeyInp(int i, std::string_view K, std::string_view text) { SetKeyword(i, K, text, true); }

void BOC::ModKeyParsed(int i, std::string_view K, const KeywordValue& parsed) {
  SetKeyword(i, K, parsed.text, &parsed, false);
}
