/*
 * Turns the codes of recorded diagnostics into message text, in place. Records are appended to the
 * three lists first; a pass over each list then rewrites the messages, choosing an error's text by
 * its code and giving each warning list one fixed text. No pass marks the records it has handled.
 */
#include "core/bocerror.h"

namespace {

// Records of kind 3 and above name the object's keyword after their standard text.
std::string ObjectSuffix(const Sdiagnostic& d) { return " [objeto]-[" + d.name + "]"; }

}  // namespace

const char* ErrorCodeText(int code) {
  switch (code) {
    case -1: return "Bad syntax";
    case -2: return "No Object class";
    case -3: return "Object unknown";
    case -4: return "Keyword unknown";
    case -5: return "Keyword out of range";
    case -6: return "Code unknown";
    case -7: return "Bad reference";
    case -8: return "Object is not in the library";
    case -9: return "There are less objects of a kind than what it is needed";
    case -10: return "There are more objects of a kind than the maximum admisible";
    case -11: return "Keyword required that it doesn't appear";
    case -12: return "Object is not in the library";
    case -13: return "Keyword with type of reference not found when checking reference";
    default: return "Other errors";
  }
}

void BOCERROR::Init() {
  errors.clear();
  warnings.clear();
  cwarnings.clear();
}

void BOCERROR::AddErrorText() {
  for (Serror& e : errors) {
    if (e.textByCode == 0) continue;
    if (e.code != 0) e.message = ErrorCodeText(e.code);
    // Appended even when info is empty: kind 4, code -4, name "X" gives "Keyword unknown
    // [objeto]-[X] info: ". With code 0 the suffix joins the message already there, so a second
    // pass would append it again.
    if (e.kind > 2) e.message += ObjectSuffix(e) + " info: " + e.info;
  }
}

namespace {
template <class Record>
void AssignWarningTexts(std::vector<Record>& records, const char* standardText) {
  for (Record& w : records) {
    if (w.textByCode == 0) continue;
    // Only zero or nonzero matters here: warning codes have no table of texts.
    if (w.code != 0) w.message = standardText;
    if (w.kind > 2) w.message += ObjectSuffix(w);
  }
}
}  // namespace

void BOCERROR::AddWarnText() { AssignWarningTexts(warnings, "Other warnings"); }
void BOCERROR::AddCwarnText() { AssignWarningTexts(cwarnings, "Other certification warnings"); }

void BOCERROR::AddEWC() {
  AddErrorText();
  AddWarnText();
  AddCwarnText();
}
