// Input diagnostics: errors, warnings and certification warnings with their standard texts.
#pragma once

#include <string>
#include <vector>

// Where a diagnostic comes from and how it is reported:
//   0 a line of bad syntax, 1 an object or keyword check while reading (both annotate a line),
//   2 object counts and required keywords (own message, listed after the lines),
//   4 a keyword that the class does not define, set in code,
//   5 a value set in code that fails its checks (listed after the lines with the object suffix).
struct Sdiagnostic {
  int kind = 0;
  int textByCode = 0;  // 0: keep the message; otherwise the standard text of `code` replaces it
  int code = 0;
  int line = 0;        // kinds 0, 1: input line position; kinds 4, 5: object position
  std::string name = " ";  // kinds 4, 5: the keyword
  std::string message;

  void Init(int kind_, int code_, int textByCode_, int line_) {
    kind = kind_;
    code = code_;
    textByCode = textByCode_;
    line = line_;
  }
};

struct Serror : Sdiagnostic {
  std::string info;  // code -6: the code text that is not in the keyword's list
  Serror() { message = "Other errors"; }
  void Init(int kind_, int code_, int textByCode_, int line_) {
    Sdiagnostic::Init(kind_, code_, textByCode_, line_);
    info.clear();
  }
};

struct Swarn : Sdiagnostic {
  Swarn() { message = "Other warnings"; }
};

struct Scwarn : Sdiagnostic {
  Scwarn() { message = "Other certification warnings"; }
};

// The standard text of an error code ("Other errors" outside -13..-1; code 0 has none).
const char* ErrorCodeText(int code);

// The three diagnostic lists of a store, in the order the records were appended.
struct BOCERROR {
  std::vector<Serror> errors;
  std::vector<Swarn> warnings;
  std::vector<Scwarn> cwarnings;

  void Init();  // empties the three lists
  void AddErrorText();
  void AddWarnText();
  void AddCwarnText();
  void AddEWC();  // the three above, in this order

  bool Empty() const { return errors.empty() && warnings.empty() && cwarnings.empty(); }
};
