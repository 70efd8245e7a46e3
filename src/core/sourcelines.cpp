#include "core/sourcelines.h"

#include <stdexcept>

void SourceLines::push_back(const SLINE& line) {
  const std::string* fields[kFields] = {&line.raw,        &line.listing, &line.content, &line.objectName,
                                        &line.className,  &line.keyword, &line.value};
  Record r{line.kind, line.status, text_.size(), {}};
  for (int f = 0; f < kFields; ++f) {
    const std::string& s = *fields[f];
    if ((f == kListing || f == kContent) && s == line.raw) {
      r.length[f] = kSameAsRaw;
      continue;
    }
    if (s.size() >= kSameAsRaw) throw std::length_error("input line too long");
    r.length[f] = static_cast<uint32_t>(s.size());
    text_.append(s);
  }
  records_.push_back(r);
}

void SourceLines::clear() {
  text_.clear();
  text_.shrink_to_fit();
  records_.clear();
  records_.shrink_to_fit();
}

SLINE SourceLines::operator[](size_t i) const {
  const Record& r = records_.at(i);
  std::string* fields[kFields];
  SLINE line;
  fields[kRaw] = &line.raw;
  fields[kListing] = &line.listing;
  fields[kContent] = &line.content;
  fields[kObjectName] = &line.objectName;
  fields[kClassName] = &line.className;
  fields[kKeyword] = &line.keyword;
  fields[kValue] = &line.value;
  size_t at = r.offset;
  for (int f = 0; f < kFields; ++f) {
    if (r.length[f] == kSameAsRaw) continue;
    fields[f]->assign(text_, at, r.length[f]);
    at += r.length[f];
  }
  if (r.length[kListing] == kSameAsRaw) line.listing = line.raw;
  if (r.length[kContent] == kSameAsRaw) line.content = line.raw;
  line.kind = r.kind;
  line.status = r.status;
  return line;
}
