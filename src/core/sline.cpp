// The line operations of the input reader: comments, library entries, object headers, end lines,
// keyword lines and the continuation lines of lists.
//
// Positions are compared as signed integers with -1 for "not found", and every search starts one
// character after the position it follows (so a search after "not found" starts at column 0).
// Only the space character is a blank; a tab is an ordinary character.
#include "core/sline.h"

namespace {

constexpr long kNotFound = -1;

long At(size_t pos) { return pos == std::string::npos ? kNotFound : static_cast<long>(pos); }

// The first occurrence of c after position `after`.
long FindAfter(const std::string& s, char c, long after) { return At(s.find(c, static_cast<size_t>(after + 1))); }

// The first character that is not a blank after position `after`.
long FirstNonBlankAfter(const std::string& s, long after) {
  return At(s.find_first_not_of(' ', static_cast<size_t>(after + 1)));
}

long LastNonBlank(const std::string& s) { return At(s.find_last_not_of(' ')); }

std::string Span(const std::string& s, long from, long to) {
  return s.substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
}

}  // namespace

void SLINE::pComments() {
  if (raw.empty()) {
    kind = kBlankOrComment;
    return;
  }
  const long first = FirstNonBlankAfter(raw, kNotFound);
  if (first != kNotFound && raw[static_cast<size_t>(first)] == '$') {
    kind = kBlankOrComment;
    return;
  }
  // Quotes pair from the first character on; a "$" outside a pair starts the comment.
  bool quoted = false;
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '"') {
      quoted = !quoted;
    } else if (raw[i] == '$' && !quoted) {
      content.assign(raw, 0, i);
      kind = kContentWithComment;
      return;
    }
  }
  if (quoted) {
    kind = kSyntaxError;
    status = -1;
    return;
  }
  kind = kContent;
}

bool SLINE::LibFind(const std::string&, const char*) { return true; }

void SLINE::pLibrary() {
  const long first = FirstNonBlankAfter(content, kNotFound);
  if (first == kNotFound) return;
  const long blank = FindAfter(content, ' ', first);
  if (blank == kNotFound) return;  // a single word is never a library entry
  if (content.compare(static_cast<size_t>(first), static_cast<size_t>(blank - first), "LIBRARY-ENTRY") != 0) return;
  const long equals = FindAfter(content, '=', blank);
  const long open = FindAfter(content, '"', equals);  // a missing "=" comes before everything
  const long close = open == kNotFound ? kNotFound : FindAfter(content, '"', open);
  if (!(open > equals) || !(close > open)) {
    kind = kSyntaxError;
    status = -1;
    return;
  }
  if (LibFind(Span(content, open + 1, close), "")) {
    kind = kLibraryEntry;
    status = 0;
  }
}

bool SLINE::ObjEnd() const {
  const long first = FirstNonBlankAfter(content, kNotFound);
  return first >= 1 && content.compare(static_cast<size_t>(first), 2, "..") == 0;
}

void SLINE::pObj() {
  const long open = FindAfter(content, '"', kNotFound);
  const long close = FindAfter(content, '"', open);
  const long equals = FindAfter(content, '=', close);
  const long classStart = FirstNonBlankAfter(content, equals);
  if (!(open < close && close < equals && equals < classStart)) {
    kind = kSyntaxError;
    status = -1;
    return;
  }
  status = 0;
  objectName = Span(content, open + 1, close);
  const long classEnd = FindAfter(content, ' ', classStart);
  className = classEnd == kNotFound ? content.substr(static_cast<size_t>(classStart), 100)
                                    : Span(content, classStart, classEnd);
}

bool SLINE::pKey() {
  const long start = FirstNonBlankAfter(content, kNotFound);
  const long blank = FindAfter(content, ' ', start);
  const long equals = FindAfter(content, '=', blank);
  const long valueStart = FirstNonBlankAfter(content, equals);
  if (!(start < blank && blank < equals && equals < valueStart)) {
    kind = kSyntaxError;
    status = -1;
    return false;
  }
  status = 0;
  keyword = Span(content, start, blank);
  value = Span(content, valueStart, LastNonBlank(content) + 1);
  return value.front() == '(' && value.back() != ')';
}

bool SLINE::cKey() {
  kind = kContinuation;
  const long first = FirstNonBlankAfter(content, kNotFound);
  const long last = LastNonBlank(content);
  if (!(first < last)) {
    status = -1;
    return false;
  }
  status = 0;
  value = " ";
  value.append(content, static_cast<size_t>(first), static_cast<size_t>(last - first + 1));
  return value.back() != ')';
}
