// The line operations of the input reader: comments, library entries, object headers, end lines,
// keyword lines and the continuation lines of lists.
//
// Positions are compared as signed integers with -1 for "not found", and every search starts one
// character after the position it follows (so a search after "not found" starts at column 0).
// Only the space character is a blank; a tab is an ordinary character.
#include "core/sline.h"

#include "core/line_readings.h"
#include "core/line_scan.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace {

constexpr long kNotFound = -1;

long At(size_t pos) { return pos == std::string_view::npos ? kNotFound : static_cast<long>(pos); }

// The first occurrence of c after position `after`.
long FindAfter(std::string_view s, char c, long after) { return At(s.find(c, static_cast<size_t>(after + 1))); }

// The first character that is not a blank after position `after`.
long FirstNonBlankAfter(std::string_view s, long after) {
  return At(s.find_first_not_of(' ', static_cast<size_t>(after + 1)));
}

long LastNonBlank(std::string_view s) { return At(s.find_last_not_of(' ')); }

}  // namespace

SLINE::SLINE(std::string line) {
  if (line.size() >= kUnset) throw std::length_error("input line longer than 4 GB");
  Extras& extras = TheExtras();
  extras.ownedRaw = std::make_unique<std::string>(std::move(line));
  raw_ = extras.ownedRaw->data();
  SetRawSize(extras.ownedRaw->size());
}

SLINE SLINE::Viewing(std::string_view line) {
  SLINE viewing;
  viewing.View(line);
  return viewing;
}

void SLINE::ViewLong(std::string_view line) {
  if (line.size() >= kUnset) throw std::length_error("input line longer than 4 GB");
  raw_ = line.data();
  SetRawSize(line.size());
}

SLINE::SLINE(const SLINE& other)
    : kind(other.kind),
      status(other.status),
      parts_(other.parts_),
      longLine_(other.longLine_),
      shortPositions_(other.shortPositions_),
      raw_(other.raw_) {
  if (!other.extras_) return;
  const Extras& from = *other.extras_;
  Extras& extras = TheExtras();
  extras.ownValue = from.ownValue;
  extras.hasOwnValue = from.hasOwnValue;
  if (from.listing) extras.listing = std::make_unique<std::string>(*from.listing);
  if (from.longPositions) extras.longPositions = std::make_unique<Positions>(*from.longPositions);
  if (from.ownedRaw) {
    extras.ownedRaw = std::make_unique<std::string>(*from.ownedRaw);
    raw_ = extras.ownedRaw->data();
  }
}

SLINE& SLINE::operator=(const SLINE& other) {
  if (this != &other) *this = SLINE(other);
  return *this;
}

void SLINE::TakeFrom(SLINE& other) noexcept {
  kind = other.kind;
  status = other.status;
  parts_ = other.parts_;
  longLine_ = other.longLine_;
  shortPositions_ = other.shortPositions_;
  raw_ = other.raw_;
  extras_ = std::move(other.extras_);
  other.kind = 0;
  other.status = 0;
  other.parts_ = kNoParts;
  other.longLine_ = false;
  other.shortPositions_ = {};
  other.raw_ = "";
}

void SLINE::SetRawSize(size_t size) {
  longLine_ = size > kShortLimit;
  if (longLine_) TheExtras().longPositions = std::make_unique<Positions>();
  SetWhere({static_cast<uint32_t>(size), static_cast<uint32_t>(size), {0, 0}, {0, 0}});
}

void SLINE::SetWhere(const Positions& where) {
  if (longLine_) {
    *extras_->longPositions = where;
    return;
  }
  // Every position lies within the raw text, which is short.
  auto narrow = [](uint32_t x) { return static_cast<uint16_t>(x); };
  shortPositions_ = {narrow(where.rawSize),  narrow(where.contentSize), narrow(where.first.at),
                     narrow(where.first.size), narrow(where.second.at),   narrow(where.second.size)};
}

void SLINE::SetContentSize(size_t size) {
  Positions where = Where();
  where.contentSize = static_cast<uint32_t>(size);
  SetWhere(where);
}

void SLINE::SetSecond(Span s) {
  Positions where = Where();
  where.second = s;
  SetWhere(where);
}

SLINE::Extras& SLINE::TheExtras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

void SLINE::SetOwnValue(std::string value) {
  Extras& extras = TheExtras();
  extras.ownValue = std::move(value);
  extras.hasOwnValue = true;
}

void SLINE::DropOwnValue() {
  if (!extras_) return;
  extras_->ownValue.clear();
  extras_->hasOwnValue = false;
}

void SLINE::SetListing(std::string text) {
  if (text == Raw()) {
    if (extras_) extras_->listing.reset();
  } else {
    TheExtras().listing = std::make_unique<std::string>(std::move(text));
  }
}

void SLINE::AppendToValue(std::string_view part) {
  if (!OwnValue()) SetOwnValue(std::string(Value()));
  extras_->ownValue.append(part);
}

void SLINE::pComments() {
  const std::string_view raw = Raw();
  if (raw.empty()) {
    kind = kBlankOrComment;
    return;
  }
  const long first = FirstNonBlankAfter(raw, kNotFound);
  if (first != kNotFound && raw[static_cast<size_t>(first)] == '$') {
    kind = kBlankOrComment;
    return;
  }
  // Quotes pair from the first character on; a "$" outside a pair starts the comment. The line
  // is searched for the next "$" and the quotes before it counted, which most lines (no "$", no
  // quote) pass in two scans of the standard search.
  bool quoted = false;
  for (size_t from = 0;;) {
    const size_t dollar = raw.find('$', from);
    const size_t end = dollar == std::string_view::npos ? raw.size() : dollar;
    for (size_t quote = raw.find('"', from); quote < end; quote = raw.find('"', quote + 1)) quoted = !quoted;
    if (dollar == std::string_view::npos) break;
    if (!quoted) {
      SetContentSize(dollar);
      kind = kContentWithComment;
      return;
    }
    from = dollar + 1;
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
  const std::string_view content = Content();
  const long first = FirstNonBlankAfter(content, kNotFound);
  if (first == kNotFound) return;
  // The first word, up to the next blank, is "LIBRARY-ENTRY" when those characters stand there
  // and a blank follows them (a single word, with no blank after it, is never a library entry).
  constexpr std::string_view kWord = "LIBRARY-ENTRY";
  const std::string_view rest = content.substr(static_cast<size_t>(first));
  if (rest.size() <= kWord.size() || rest[kWord.size()] != ' ' || rest.substr(0, kWord.size()) != kWord) return;
  const long blank = first + static_cast<long>(kWord.size());
  const long equals = FindAfter(content, '=', blank);
  const long open = FindAfter(content, '"', equals);  // a missing "=" comes before everything
  const long close = open == kNotFound ? kNotFound : FindAfter(content, '"', open);
  if (!(open > equals) || !(close > open)) {
    kind = kSyntaxError;
    status = -1;
    return;
  }
  const std::string entry(content.substr(static_cast<size_t>(open + 1), static_cast<size_t>(close - open - 1)));
  if (LibFind(entry, "")) {
    kind = kLibraryEntry;
    status = 0;
  }
}

bool SLINE::ObjEnd() const {
  const std::string_view content = Content();
  const long first = FirstNonBlankAfter(content, kNotFound);
  return first >= 1 && content.substr(static_cast<size_t>(first), 2) == "..";
}

void SLINE::pObj() {
  const std::string_view content = Content();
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
  parts_ = kHeaderParts;
  const long classEnd = FindAfter(content, ' ', classStart);
  const size_t classSize = classEnd == kNotFound ? std::min<size_t>(100, content.size() - static_cast<size_t>(classStart))
                                                 : static_cast<size_t>(classEnd - classStart);
  SetWhere({RawSize(), ContentSize(), SpanOf(static_cast<size_t>(open + 1), static_cast<size_t>(close - open - 1)),
            SpanOf(static_cast<size_t>(classStart), classSize)});
}

bool SLINE::pKey() {
  const std::string_view content = Content();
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
  parts_ = kKeywordParts;
  const long valueEnd = LastNonBlank(content) + 1;
  SetWhere({RawSize(), ContentSize(), SpanOf(static_cast<size_t>(start), static_cast<size_t>(blank - start)),
            SpanOf(static_cast<size_t>(valueStart), static_cast<size_t>(valueEnd - valueStart))});
  DropOwnValue();
  return content[static_cast<size_t>(valueStart)] == '(' && content[static_cast<size_t>(valueEnd - 1)] != ')';
}

bool SLINE::cKey() {
  kind = kContinuation;
  const std::string_view content = Content();
  const long first = FirstNonBlankAfter(content, kNotFound);
  const long last = LastNonBlank(content);
  if (!(first < last)) {
    status = -1;
    return false;
  }
  status = 0;
  // The value's part is the text from the first character that is not a blank to the last, after
  // one blank: the blank before it where there is one (only blanks come before it).
  const size_t size = static_cast<size_t>(last - first + 1);
  if (first > 0) {
    parts_ = kContinuationPart;
    SetSecond(SpanOf(static_cast<size_t>(first - 1), size + 1));
    DropOwnValue();
  } else {
    parts_ = kNoParts;
    SetOwnValue(" " + std::string(content.substr(0, size)));
  }
  return content[static_cast<size_t>(last)] != ')';
}

namespace line_readings {

namespace {

// The bits from byte k on of a 64-bit word, none for k of 64.
uint64_t FromByte(size_t k) { return k < LineScan::kWordBytes ? ~uint64_t{0} << k : 0; }

}  // namespace

KeywordReading ReadLongKeyword(const char* p, size_t n, const LineScan& scan) {
  // A line of 64 bytes or more (a comparison building's line with a longer value) has its keyword,
  // its "=" and the start of its value in its first 64 bytes, nearly always: those are found in
  // the first word alone, and the second serves only for the quotes and the value's end. Where
  // a search finds nothing in the first word, the answer lies in the second, and the reading in
  // the wide word takes the line (the first word's answers, where there are any, are the wide
  // word's, which looks at the first word first).
  const auto wide = [&] { return ReadKeywordBits(p, n, BitsOf<Wide>(scan, n)); };
  const uint64_t second = Below<uint64_t>(n - LineScan::kWordBytes);
  const uint64_t quotes = scan.quotes[0] ^ (scan.quotes[1] & second);
  if (scan.dollar || OddCount(quotes)) return {};
  const uint64_t blanks = scan.blanks[0];
  const uint64_t text = ~blanks;
  const uint64_t textAfter = second & ~scan.blanks[1];
  if (text == 0) return wide();
  KeywordReading r;
  r.start = FirstBit(text);
  if (p[r.start] == '.') {
    if (r.start == 0 || n - r.start < 2 || p[r.start + 1] != '.') return {};
    r.form = KeywordReading::kEnd;
    return r;
  }
  if (OpensWithLibraryWord(p, n, r.start)) return {};
  const uint64_t blanksAfter = blanks & FromByte(r.start + 1);
  if (blanksAfter == 0) return wide();
  r.blank = FirstBit(blanksAfter);
  const uint64_t afterBlank = text & FromByte(r.blank + 1);
  if (afterBlank == 0) return wide();
  const size_t equals = FirstBit(afterBlank);
  if (p[equals] != '=') return {};
  const uint64_t valueText = text & FromByte(equals + 1);
  if (valueText == 0) return wide();
  r.valueStart = FirstBit(valueText);
  r.valueEnd = textAfter != 0 ? LineScan::kWordBytes + LastBit(textAfter) + 1 : LastBit(text) + 1;
  r.form = KeywordReading::kKeyword;
  return r;
}
bool LongPlainContent(const char* p, size_t n, const LineScan& scan) {
  return PlainContentBits(p, n, BitsOf<Wide>(scan, n));
}
bool ReadLongHeader(const char* p, size_t n, const LineScan& scan, HeaderReading& r) {
  return ReadHeaderBits(p, n, BitsOf<Wide>(scan, n), r);
}

}  // namespace line_readings

LineScan LineScan::Of(std::string_view line) {
  if (line.size() > kLongest) return {};
  char copy[kLongest + 1 + kPiece];
  std::memcpy(copy, line.data(), line.size());
  std::memset(copy + line.size(), '\n', sizeof copy - line.size());
  LineScan scan = At(copy);
  if (scan.feed != line.size()) return {};
  return scan;
}

bool SLINE::ReadPlainContent(const LineScan& scan) {
  if (longLine_ || extras_) return false;
  const size_t n = RawSize();
  if (n == 0) return false;
  using namespace line_readings;
  const bool plain = n < LineScan::kWordBytes ? PlainContentBits(raw_, n, BitsOf<uint64_t>(scan, n))
                                              : LongPlainContent(raw_, n, scan);
  if (!plain) return false;
  kind = kContent;
  return true;
}

bool SLINE::ReadPlainHeader(const LineScan& scan) {
  if (longLine_ || extras_) return false;
  using namespace line_readings;
  const size_t n = ContentSize();
  HeaderReading r;
  const bool read = n < LineScan::kWordBytes ? ReadHeaderBits(raw_, n, BitsOf<uint64_t>(scan, n), r)
                                             : ReadLongHeader(raw_, n, scan, r);
  if (!read) return false;
  status = 0;
  parts_ = kHeaderParts;
  shortPositions_ = {static_cast<uint16_t>(RawSize()),    static_cast<uint16_t>(n),
                     static_cast<uint16_t>(r.open + 1),    static_cast<uint16_t>(r.close - r.open - 1),
                     static_cast<uint16_t>(r.classStart), static_cast<uint16_t>(r.classSize)};
  return true;
}

SLINE::PlainKeyword SLINE::ReadPlainKeyword() {
  const LineScan scan = LineScan::Of(Raw());
  return scan.whole ? ReadPlainKeyword(scan) : kNotPlain;
}

bool SLINE::ReadPlainContent() {
  const LineScan scan = LineScan::Of(Raw());
  return scan.whole && ReadPlainContent(scan);
}

bool SLINE::ReadPlainHeader() {
  const LineScan scan = LineScan::Of(Raw());
  return scan.whole && ReadPlainHeader(scan);
}
