#include "core/sourcelines.h"

#include <stdexcept>

SLINE SourceLines::Rebuild(std::string_view raw, int kind, int status, const std::string* continuedValue,
                           bool copyRaw) {
  SLINE line = copyRaw ? SLINE{std::string(raw)} : SLINE::Viewing(raw);
  line.pComments();
  switch (kind) {
    case kHeader: line.pObj(); break;
    case kKeyword: line.pKey(); break;
    case kContinuation: line.cKey(); break;
    default: break;
  }
  if (continuedValue != nullptr) line.ownValue_ = std::make_unique<std::string>(*continuedValue);
  line.kind = kind;
  line.status = status;
  return line;
}

bool SourceLines::Same(const SLINE& a, const SLINE& b) {
  auto sameSpan = [](SLINE::Span x, SLINE::Span y) { return x.at == y.at && x.size == y.size; };
  auto sameText = [](const std::unique_ptr<std::string>& x, const std::unique_ptr<std::string>& y) {
    return x ? (y && *x == *y) : !y;
  };
  return a.kind == b.kind && a.status == b.status && a.raw_ == b.raw_ && a.contentSize_ == b.contentSize_ &&
         a.parts_ == b.parts_ && sameSpan(a.first_, b.first_) && sameSpan(a.second_, b.second_) &&
         sameText(a.listing_, b.listing_) &&
         sameText(a.ownValue_, b.ownValue_);
}

void SourceLines::push_back(const SLINE& line) {
  // A keyword line's value continued on later lines is kept as it is; everything else is rebuilt.
  const std::string* continued = line.kind == kKeyword ? line.ownValue_.get() : nullptr;
  const bool derived = line.kind >= INT8_MIN && line.kind <= INT8_MAX && line.status >= INT8_MIN &&
                       line.status <= INT8_MAX &&
                       text_.size() + line.raw_.size() + (continued ? continued->size() : 0) < kNone &&
                       Same(Rebuild(line.raw_, line.kind, line.status, continued, /*copyRaw=*/false), line);
  if (!derived) {
    whole_.push_back(line);
    records_.push_back({static_cast<uint32_t>(whole_.size() - 1), 0, kNone, 0, 0, true});
    return;
  }
  records_.push_back({static_cast<uint32_t>(text_.size()), static_cast<uint32_t>(line.raw_.size()),
                      continued ? static_cast<uint32_t>(continued->size()) : kNone, static_cast<int8_t>(line.kind),
                      static_cast<int8_t>(line.status), false});
  text_.append(line.raw_);
  if (continued != nullptr) text_.append(*continued);
}

void SourceLines::reserve(size_t lines, size_t textBytes) {
  records_.reserve(records_.size() + lines);
  text_.reserve(text_.size() + textBytes);
}

size_t SourceLines::PackedSize(const SLINE& line) {
  const std::string* continued = line.kind == kKeyword ? line.ownValue_.get() : nullptr;
  return line.raw_.size() + (continued ? continued->size() : 0);
}

void SourceLines::clear() {
  text_.clear();
  records_.clear();
  whole_.clear();
  shrink_to_fit();
}

void SourceLines::shrink_to_fit() {
  text_.shrink_to_fit();
  records_.shrink_to_fit();
  whole_.shrink_to_fit();
}

SLINE SourceLines::operator[](size_t i) const {
  const Record& r = records_.at(i);
  if (r.whole) return whole_[r.offset];
  const std::string_view text(text_);
  std::string continued;
  if (r.valueSize != kNone) continued.assign(text.substr(r.offset + r.rawSize, r.valueSize));
  return Rebuild(text.substr(r.offset, r.rawSize), r.kind, r.status, r.valueSize != kNone ? &continued : nullptr,
                 /*copyRaw=*/true);
}
