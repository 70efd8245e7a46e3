// The copies of its input lines that an object keeps. A building of 10,000 objects keeps about
// 100,000 of them beside the store's own list, so they are held packed: the raw texts of all
// lines in one buffer and a small record per line. The other fields of a line read from an
// input file are what the reader's line operations give its raw text for its line kind, so they
// are worked out again when the line is taken out; push_back checks that this gives the line
// back exactly, and holds any line for which it does not (one annotated, or made by hand) whole.
// A line taken out is a full SLINE, equal field for field to the one added.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/sline.h"

class SourceLines {
 public:
  void push_back(const SLINE& line);
  void clear();
  // Gives back the room that growing left unused; for a list that is complete.
  void shrink_to_fit();
  // Room for `lines` more lines holding `textBytes` of text (PackedSize of each), taken at once.
  void reserve(size_t lines, size_t textBytes);
  // The text that push_back keeps of a line it packs: its raw text and a value of its own.
  static size_t PackedSize(const SLINE& line);
  size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  // The i-th line (from 0) as it was added.
  SLINE operator[](size_t i) const;

 private:
  static constexpr uint32_t kNone = UINT32_MAX;

  struct Record {
    uint32_t offset;     // where the raw text begins in text_, or the position in whole_
    uint32_t rawSize;
    uint32_t valueSize;  // a keyword line's value built from several lines, after its raw text
    int8_t kind;
    int8_t status;
    bool whole;          // held in whole_
  };

  // The line that the line operations make of a raw text with that kind and status; it holds a
  // copy of the text, or views it (for a comparison while the text is at hand).
  static SLINE Rebuild(std::string_view raw, int kind, int status, const std::string* continuedValue, bool copyRaw);
  static bool Same(const SLINE& a, const SLINE& b);

  std::string text_;
  std::vector<Record> records_;
  std::vector<SLINE> whole_;
};
