// The copies of its input lines that an object keeps. A building of 10,000 objects keeps about
// 100,000 of them beside the store's own list, so they are held packed: the texts of all lines
// in one buffer and a small record per line, a listing text or content equal to the raw text
// not stored twice. A line taken out is a full SLINE, equal field for field to the one added.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/sline.h"

class SourceLines {
 public:
  void push_back(const SLINE& line);
  void clear();
  size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  // The i-th line (from 0) as it was added.
  SLINE operator[](size_t i) const;

 private:
  enum Field { kRaw, kListing, kContent, kObjectName, kClassName, kKeyword, kValue, kFields };
  static constexpr uint32_t kSameAsRaw = UINT32_MAX;

  struct Record {
    int32_t kind;
    int32_t status;
    size_t offset;              // where the line's texts begin in text_
    uint32_t length[kFields];   // kSameAsRaw: the field is the raw text and is not stored
  };

  std::string text_;
  std::vector<Record> records_;
};
