// The copies of its input lines that an object keeps. A building of 10,000 objects keeps about
// 100,000 of them beside the store's own list, so they are held packed: a small record per line
// with every field of the line (kind, status, what its parts are and where they lie), its raw
// text as a position in the input file's bytes (shared with the store) or, for a line from
// elsewhere, in one buffer of the list's own, followed there by a value of the line's own (a
// list continued over later lines). Nothing is worked out again: a line taken out is a full
// SLINE, equal field for field to the one added. A line with a listing text of its own (one
// annotated) or longer than 64 KB is held whole. An object made in code, or read by a store that
// keeps no lines, holds none: the list is one pointer, its parts made with its first line.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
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
  // that lies in it is kept as its position there instead of a copy. The text is shared: `owner`
  // holds it, and lives as long as a list (or a copy of one) that views it.
  void ShareText(std::shared_ptr<const void> owner, std::string_view text);
  void push_back(const SLINE& line);
  void clear();
  // Gives back the room that growing left unused; for a list that is complete.
  void shrink_to_fit();
  // Room for `lines` more lines holding `textBytes` of text (PackedSize of each), taken at once.
  void reserve(size_t lines, size_t textBytes);
  // The text that push_back keeps of a line it packs, for a list that shares `shared` (or none,
  // an empty view): its raw text unless that lies in the shared text, and a value of its own.
  static size_t PackedSize(const SLINE& line, std::string_view shared);
  size_t size() const { return parts_ ? parts_->records.size() : 0; }
  bool empty() const { return size() == 0; }
  // The i-th line (from 0) as it was added.
  SLINE operator[](size_t i) const;

 private:
  static constexpr uint32_t kNone = UINT32_MAX;

  // Where a line's raw text is kept.
  enum Place : uint8_t { kOwnText, kSharedText, kWhole };

  // A line's fields. A line with a value of its own keeps its raw text in text_, followed by the
  // value's size (4 bytes, as in memory) and the value.
  struct Record {
    uint32_t offset;  // where the raw text begins in text_ or shared_, or the position in whole_
    SLINE::ShortPositions where;
    int8_t kind;
    int8_t status;
    uint8_t parts;
    uint8_t place : 2;  // a Place
    uint8_t hasValue : 1;
  };
  static_assert(sizeof(Record) == 20, "a packed line's record stays small");

  // Whether a line's raw text can be kept as its position in `shared`, and that position.
  static bool ViewsShared(const SLINE& line, std::string_view shared, uint32_t* at);
  // Whether the record holds every field of the line: not one held whole.
  static bool Packs(const SLINE& line) { return !line.longLine_ && !(line.extras_ && line.extras_->listing); }

  struct Parts {
    std::shared_ptr<const void> sharedOwner;
    std::string_view shared;  // held by sharedOwner
    std::string text;
    std::vector<Record> records;
    std::unique_ptr<std::vector<SLINE>> whole;  // the few lines held whole
  };
  Parts& Made() {
    if (!parts_) parts_ = std::make_unique<Parts>();
    return *parts_;
  }

  std::unique_ptr<Parts> parts_;  // none until the list is given a text or a line
};
