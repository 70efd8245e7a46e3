// One line of a building input file, with the fields that the input reader fills.
//
// A store holds one of these for every input line and a copy in the object it belongs to, so the
// line is held compactly: the raw text once (the store's lines view the input file's bytes, which
// the store holds whole, instead of each holding a copy), the content (always the raw text or the part of it
// before a comment) as a length, the names and a value that are parts of the raw text as spans of
// it. Only a listing text that differs from the raw text (an annotated line) and a value built from
// several lines (a list continued on the next lines, a continuation line's own part) take room of
// their own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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
  int kind = 0;    // the line's role (LineKind); 0 when the line is read
  int status = 0;  // 0, or -1 when the line breaks the grammar

  SLINE() = default;
  // A line as read, without its line end: raw text, listing text and content are the line.
  explicit SLINE(std::string line);
  // The same for a line whose text lies in a buffer that outlives the line and never changes
  // (the input file as the store holds it): the line views that text instead of copying it, and
  // so do its copies.
  static SLINE Viewing(std::string_view line);
  SLINE(const SLINE& other);
  SLINE& operator=(const SLINE& other);
  SLINE(SLINE&&) noexcept = default;
  SLINE& operator=(SLINE&&) noexcept = default;

  // The line as read.
  std::string_view Raw() const { return raw_; }
  // What the listing and error files show for the line: the raw text unless annotated.
  std::string_view Listing() const { return listing_ ? std::string_view(*listing_) : raw_; }
  void SetListing(std::string text);
  // The part before a comment for a line with content and a comment; the whole line otherwise.
  std::string_view Content() const { return raw_.substr(0, contentSize_); }
  // Header lines: the object's name and class name; keyword lines: the keyword and its value
  // (with the parts of its continuation lines); continuation lines: one blank and the line's own
  // part of the value. One blank where the line has none.
  std::string_view ObjectName() const { return Part(kHeaderParts, first_); }
  std::string_view ClassName() const { return Part(kHeaderParts, second_); }
  std::string_view Keyword() const { return Part(kKeywordParts, first_); }
  std::string_view Value() const { return ownValue_ ? std::string_view(*ownValue_) : Part(kKeywordParts, second_); }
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

 private:
  friend class SourceLines;

  // A part of the raw text.
  struct Span {
    uint32_t at;
    uint32_t size;
  };
  static constexpr uint32_t kUnset = UINT32_MAX;
  // What the two spans hold: nothing, a header's object and class names, or a keyword line's
  // keyword and value. A field that the line does not have is a single blank.
  enum Parts : uint8_t { kNoParts, kHeaderParts, kKeywordParts };

  std::string_view Part(Parts wanted, Span s) const {
    return parts_ == wanted ? raw_.substr(s.at, s.size) : std::string_view(" ");
  }
  static Span SpanOf(size_t at, size_t size) { return {static_cast<uint32_t>(at), static_cast<uint32_t>(size)}; }

  std::string_view raw_;                   // in ownedRaw_, or in the buffer the line views
  std::unique_ptr<std::string> ownedRaw_;  // the raw text of a line that holds its own
  uint32_t contentSize_ = 0;
  Parts parts_ = kNoParts;
  Span first_{0, 0};
  Span second_{0, 0};
  std::unique_ptr<std::string> listing_;   // set when the line is annotated
  std::unique_ptr<std::string> ownValue_;  // a value that is not a part of the raw text
};
