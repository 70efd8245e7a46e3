// The copies of its input lines that an object keeps. A building of 10,000 objects keeps about
// 100,000 of them beside the store's own list, so they are held packed: a small record per line,
// with its raw text as a position in the input file's bytes (shared with the store) or, for a
// line from elsewhere, in one buffer of the list's own. The other fields of a line read from an
// input file are what the reader's line operations give its raw text for its line kind, so they
// are worked out again when the line is taken out; push_back checks that this gives the line
// back exactly, and holds any line for which it does not (one annotated, or made by hand) whole.
// A line taken out is a full SLINE, equal field for field to the one added.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/sline.h"

class SourceLines {
 public:
  SourceLines() = default;
  SourceLines(const SourceLines& other);
  SourceLines& operator=(const SourceLines& other);
  SourceLines(SourceLines&&) noexcept = default;
  SourceLines& operator=(SourceLines&&) noexcept = default;

  // The text (an input file's bytes) that the lines added next may view: the raw text of a line
  // that lies in it is kept as its position there instead of a copy. The text is shared, so it
  // lives as long as a list (or a copy of one) that views it.
  void ShareText(std::shared_ptr<const std::string> text);
  void push_back(const SLINE& line);
  void clear();
  // Gives back the room that growing left unused; for a list that is complete.
  void shrink_to_fit();
  // Room for `lines` more lines holding `textBytes` of text (PackedSize of each), taken at once.
  void reserve(size_t lines, size_t textBytes);
  // The text that push_back keeps of a line it packs, for a list that shares `shared` (or none):
  // its raw text unless that lies in the shared text, and a value of its own.
  static size_t PackedSize(const SLINE& line, const std::string* shared);
  size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  // The i-th line (from 0) as it was added.
  SLINE operator[](size_t i) const;

 private:
  static constexpr uint32_t kNone = UINT32_MAX;

  // Where a line's raw text is kept.
  enum Place : uint8_t { kOwnText, kSharedText, kWhole };

  // A line with a value of its own (a keyword line whose list goes on over the next lines) keeps
  // its raw text in text_, followed by the value's size (4 bytes, as in memory) and the value.
  struct Record {
    uint32_t offset;  // where the raw text begins in text_ or shared_, or the position in whole_
    uint32_t rawSize;
    int8_t kind;
    int8_t status;
    Place place;
    bool hasValue;
  };
  static_assert(sizeof(Record) == 12, "a packed line's record stays small");

  // The line that the line operations make of a raw text with that kind and status; it holds a
  // copy of the text, or views it (for a comparison while the text is at hand).
  static SLINE Rebuild(std::string_view raw, int kind, int status, const std::string* continuedValue, bool copyRaw);
  static bool Same(const SLINE& a, const SLINE& b);
  // Whether a line's raw text can be kept as its position in `shared`, and that position.
  static bool ViewsShared(const SLINE& line, const std::string* shared, uint32_t* at);
  static const std::string* ContinuedValue(const SLINE& line) { return line.kind == kKeyword ? line.OwnValue() : nullptr; }

  std::shared_ptr<const std::string> shared_;
  std::string text_;
  std::vector<Record> records_;
  std::unique_ptr<std::vector<SLINE>> whole_;  // the few lines held whole
};
