// Writing a store as an input file in the language that the input reader accepts: a comparison
// building assembled in code is written out and loaded again like a user's file.
#include <string>

#include "core/boc.h"
#include "core/runlog.h"
#include "core/textfile.h"

namespace {

// Keyword names are padded to this width, so the "=" of every keyword line stands in column 55.
constexpr size_t kKeywordField = 50;

}  // namespace

std::string BOC::InputText(bool modifiedOnly, bool dated) const {
  std::string out = "$ \n$ Version ";
  if (!objects_.empty()) {
    if (const KeywordValue* version = objects_.front().Find("INTERFACE-VERSION")) version->AppendText(out);
  }
  out += '\n';
  if (dated) out += "$ Date " + Ahora();  // Ahora's text ends with its own line end
  out += "$ Notional input file for TOLV \n$ \n";
  for (int i = 0; i < ObjectCount(); ++i) {
    const BObject& o = objects_[static_cast<size_t>(i)];
    const Objeto& cls = ClassOf(i, "");
    out += '"';
    out += o.name;
    out += "\" = ";
    out += o.ClassName();
    out += "   \n";
    o.ForEachByName([&](const std::string& keyword, const KeywordValue& v) {
      if (modifiedOnly && !(v.modified && !v.TextEmpty())) return;
      // One line per definition of that name; a keyword that the class does not define is left out.
      for (size_t n = cls.DefinitionsOf(keyword).size(); n > 0; --n) {
        out += "   ";
        out += keyword;
        if (keyword.size() < kKeywordField) out.append(kKeywordField - keyword.size(), ' ');
        out += " = ";
        v.AppendText(out);
        out += '\n';
      }
    });
    out += "   ..\n";
  }
  return out;
}

void BOC::Write_INP(const std::string& path) const { WriteTextFile(path, InputText(false, true)); }

void BOC::Write_INP_MOD(const std::string& path) const { WriteTextFile(path, InputText(true, true)); }

std::string BOC::String_INP_MOD() const { return InputText(true, false); }
