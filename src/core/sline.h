// One line of a building input file, with the fields that the input reader fills.
//
// A store holds one of these for every input line and a copy in the object it belongs to, so the
// line is held compactly: the raw text once (the store's lines view the input file's bytes, which
// the store holds whole, instead of each holding a copy), the content (always the raw text or the part of it
// before a comment) as a length, the names and a value that are parts of the raw text as spans of
// it, a continuation line's part of the value with the blank before it as well. Only a listing text
// that differs from the raw text (an annotated line), a value built from several lines (a list
// continued on the next lines) and a continuation line's part that begins in the first column
// take room of their own, apart from the line.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/line_readings.h"
#include "core/line_scan.h"

// Line kinds, as the input reader classifies lines.
enum LineKind : int {
  kBlankOrComment = 0,
  kContent = 1,
  kContentWithComment = 2,
  kHeader = 3,
  kEnd = 4,
  kKeyword = 5,
  kContinuation = 6,
  kLibraryEntry = 7,
  kSyntaxError = -1,
};


class SLINE {
 public:
  int8_t kind = 0;    // the line's role (LineKind); 0 when the line is read
  int8_t status = 0;  // 0, or -1 when the line breaks the grammar

  SLINE() = default;
  // A line as read, without its line end: raw text, listing text and content are the line.
  explicit SLINE(std::string line);
  // The same for a line whose text lies in a buffer that outlives the line and never changes
  // (the input file as the store holds it): the line views that text instead of copying it, and
  // so do its copies.
  static SLINE Viewing(std::string_view line);
  // Makes a line as made (default-constructed) view that text, as Viewing does, in place.
  void View(std::string_view line) {
    raw_ = line.data();
    if (line.size() <= kShortLimit) {
      const auto size = static_cast<uint16_t>(line.size());
      shortPositions_ = {size, size, 0, 0, 0, 0};
      return;
    }
    ViewLong(line);
  }
  SLINE(const SLINE& other);
  SLINE& operator=(const SLINE& other);
  // A line moved from is an empty line.
  SLINE(SLINE&& other) noexcept { TakeFrom(other); }
  SLINE& operator=(SLINE&& other) noexcept {
    if (this != &other) TakeFrom(other);
    return *this;
  }

  // The line as read.
  std::string_view Raw() const { return {raw_, RawSize()}; }
  // What the listing and error files show for the line: the raw text unless annotated.
  std::string_view Listing() const { return extras_ && extras_->listing ? std::string_view(*extras_->listing) : Raw(); }
  void SetListing(std::string text);
  // The part before a comment for a line with content and a comment; the whole line otherwise.
  std::string_view Content() const { return {raw_, ContentSize()}; }
  // Header lines: the object's name and class name; keyword lines: the keyword and its value
  // (with the parts of its continuation lines); continuation lines: one blank and the line's own
  // part of the value. One blank where the line has none.
  std::string_view ObjectName() const { return Part(kHeaderParts, First()); }
  std::string_view ClassName() const { return Part(kHeaderParts, Second()); }
  std::string_view Keyword() const { return Part(kKeywordParts, First()); }
  std::string_view Value() const {
    if (extras_ && extras_->hasOwnValue) return extras_->ownValue;
    return parts_ == kKeywordParts || parts_ == kContinuationPart ? TextOf(Second()) : std::string_view(" ");
  }
  // Keyword() and Value() at once, for the reader, which asks both of every keyword line: most
  // lines are short and have no extras, and then both are plain parts of the raw text.
  struct KeywordAndValueParts {
    std::string_view keyword, value;
  };
  KeywordAndValueParts KeywordAndValue() const {
    if (!longLine_ && !extras_ && parts_ == kKeywordParts) [[likely]] {
      return {{raw_ + shortPositions_.firstAt, shortPositions_.firstSize},
              {raw_ + shortPositions_.secondAt, shortPositions_.secondSize}};
    }
    return {Keyword(), Value()};
  }
  // Appends a continuation line's part to a keyword line's value.
  void AppendToValue(std::string_view part);

  // The line operations of the input reader.
  void pComments();
  void pLibrary();
  bool ObjEnd() const;
  void pObj();
  bool pKey();
  bool cKey();
  static bool LibFind(const std::string& entryName, const char* ignored);

  // The one-scan readings, for a fresh line (as read, no field set) viewing the text that a
  // LineScan took whole.
  // What pComments, pLibrary, ObjEnd and pKey make of a line that comes where a keyword line or
  // an end line may, for the common forms with no "$" anywhere and double quotes that pair: a
  // keyword (not the word that opens a library entry), blanks, an "=" and a value; or an end
  // line. kNotPlain leaves the line untouched for those operations; otherwise the line is a
  // keyword line as pKey leaves it, the answer saying whether its list continues, or an end line
  // (kEnd) as ObjEnd finds it.
  enum PlainKeyword { kNotPlain, kPlainKeyword, kPlainKeywordContinues, kPlainEnd };
  // (Inline: the reader asks it of nearly every line.)
  PlainKeyword ReadPlainKeyword(const LineScan& scan);
  // What pComments and pLibrary make of a line that is a content line with no comment and no
  // library entry (no "$" anywhere, double quotes that pair, a first word other than that of a
  // library entry): true, with the line's kind kContent; false leaves the line untouched for
  // those operations.
  bool ReadPlainContent(const LineScan& scan);
  // What pObj makes of such a content line where it finds an object's name and class, for the
  // common form with only blanks between the name's closing quote and the "=": true, with the
  // line's fields as pObj sets them; false (a line that pObj finds broken, or of another form)
  // leaves the line untouched.
  bool ReadPlainHeader(const LineScan& scan);
  // The same readings of a line anywhere in memory, scanned from a copy of its text: kNotPlain
  // and false for a line longer than a scan takes.
  PlainKeyword ReadPlainKeyword();
  bool ReadPlainContent();
  bool ReadPlainHeader();

 private:
  friend class SourceLines;

  // A part of the raw text.
  struct Span {
    uint32_t at;
    uint32_t size;
  };
  static constexpr uint32_t kUnset = UINT32_MAX;
  // What the two spans hold: nothing, a header's object and class names, a keyword line's
  // keyword and value, or (second only) a continuation line's part of the value with the blank
  // before it. A field that the line does not have is a single blank.
  enum Parts : uint8_t { kNoParts, kHeaderParts, kKeywordParts, kContinuationPart };

  // Where the line's parts lie in its raw text.
  struct Positions {
    uint32_t rawSize = 0;
    uint32_t contentSize = 0;
    Span first{0, 0};
    Span second{0, 0};
  };
  // A line shorter than 64 KB (nearly every line) holds its positions in 16 bits each; a longer
  // one holds them in its extras.
  static constexpr uint32_t kShortLimit = UINT16_MAX;
  struct ShortPositions {
    uint16_t rawSize = 0;
    uint16_t contentSize = 0;
    uint16_t firstAt = 0;
    uint16_t firstSize = 0;
    uint16_t secondAt = 0;
    uint16_t secondSize = 0;
  };

  // What few lines have: a raw text of their own (a line made in code), a listing text (an
  // annotated line), a value that is not a part of the raw text (a list continued on later
  // lines) and the positions of a long line. Kept apart so that the many lines without them stay
  // small.
  struct Extras {
    std::string ownValue;
    bool hasOwnValue = false;
    std::unique_ptr<std::string> ownedRaw;
    std::unique_ptr<std::string> listing;
    std::unique_ptr<Positions> longPositions;
  };

  uint32_t RawSize() const { return longLine_ ? extras_->longPositions->rawSize : shortPositions_.rawSize; }
  uint32_t ContentSize() const {
    return longLine_ ? extras_->longPositions->contentSize : shortPositions_.contentSize;
  }
  Span First() const {
    return longLine_ ? extras_->longPositions->first : Span{shortPositions_.firstAt, shortPositions_.firstSize};
  }
  Span Second() const {
    return longLine_ ? extras_->longPositions->second : Span{shortPositions_.secondAt, shortPositions_.secondSize};
  }
  Positions Where() const { return {RawSize(), ContentSize(), First(), Second()}; }
  // Sets the positions (their raw size is the line's, set when the line is made).
  void SetWhere(const Positions& where);
  void SetContentSize(size_t size);
  void SetSecond(Span s);
  // Takes a raw text of that size: makes the line a long one where it needs to be.
  void SetRawSize(size_t size);
  // View of a text longer than a short line's.
  void ViewLong(std::string_view line);

  std::string_view TextOf(Span s) const { return {raw_ + s.at, s.size}; }
  std::string_view Part(Parts wanted, Span s) const { return parts_ == wanted ? TextOf(s) : std::string_view(" "); }
  static Span SpanOf(size_t at, size_t size) { return {static_cast<uint32_t>(at), static_cast<uint32_t>(size)}; }
  Extras& TheExtras();
  void TakeFrom(SLINE& other) noexcept;
  void SetOwnValue(std::string value);
  void DropOwnValue();
  const std::string* OwnValue() const { return extras_ && extras_->hasOwnValue ? &extras_->ownValue : nullptr; }

  Parts parts_ = kNoParts;
  bool longLine_ = false;
  ShortPositions shortPositions_;
  const char* raw_ = "";            // in the extras' own raw text, or in the buffer the line views
  std::unique_ptr<Extras> extras_;  // none for most lines
};

[[gnu::always_inline]] inline SLINE::PlainKeyword SLINE::ReadPlainKeyword(const LineScan& scan) {
  using namespace line_readings;
  if (longLine_ || OwnValue() != nullptr) return kNotPlain;
  const size_t n = RawSize();
  const KeywordReading r = n < LineScan::kWordBytes ? ReadKeywordBits(raw_, n, BitsOf<uint64_t>(scan, n))
                                                   : ReadLongKeyword(raw_, n, scan);
  if (r.form == KeywordReading::kNone) return kNotPlain;
  if (r.form == KeywordReading::kEnd) {
    kind = kEnd;
    return kPlainEnd;
  }
  kind = kKeyword;
  status = 0;
  parts_ = kKeywordParts;
  shortPositions_ = {static_cast<uint16_t>(n), static_cast<uint16_t>(n), static_cast<uint16_t>(r.start),
                     static_cast<uint16_t>(r.blank - r.start), static_cast<uint16_t>(r.valueStart),
                     static_cast<uint16_t>(r.valueEnd - r.valueStart)};
  return raw_[r.valueStart] == '(' && raw_[r.valueEnd - 1] != ')' ? kPlainKeywordContinues : kPlainKeyword;
}
