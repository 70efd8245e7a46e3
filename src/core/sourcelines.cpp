#include "core/sourcelines.h"

#include <cstring>
#include <functional>
#include <stdexcept>

SourceLines::SourceLines(const SourceLines& other)
    : shared_(other.shared_),
      text_(other.text_),
      records_(other.records_),
      whole_(other.whole_ ? std::make_unique<std::vector<SLINE>>(*other.whole_) : nullptr) {}

SourceLines& SourceLines::operator=(const SourceLines& other) {
  if (this != &other) *this = SourceLines(other);
  return *this;
}

void SourceLines::ShareText(std::shared_ptr<const std::string> text) { shared_ = std::move(text); }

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
  if (continuedValue != nullptr) line.SetOwnValue(*continuedValue);
  line.kind = static_cast<int8_t>(kind);
  line.status = static_cast<int8_t>(status);
  return line;
}

bool SourceLines::Same(const SLINE& a, const SLINE& b) {
  auto sameSpan = [](SLINE::Span x, SLINE::Span y) { return x.at == y.at && x.size == y.size; };
  const SLINE::Positions at = a.Where();
  const SLINE::Positions bt = b.Where();
  auto sameText = [](const std::string* x, const std::string* y) { return x ? (y && *x == *y) : !y; };
  auto listing = [](const SLINE& l) { return l.extras_ ? l.extras_->listing.get() : nullptr; };
  return a.kind == b.kind && a.status == b.status && a.Raw() == b.Raw() && at.contentSize == bt.contentSize &&
         a.parts_ == b.parts_ && sameSpan(at.first, bt.first) && sameSpan(at.second, bt.second) &&
         sameText(listing(a), listing(b)) && sameText(a.OwnValue(), b.OwnValue());
}

bool SourceLines::ViewsShared(const SLINE& line, const std::string* shared, uint32_t* at) {
  if (shared == nullptr || ContinuedValue(line) != nullptr) return false;
  const std::string_view raw = line.Raw();
  const std::less_equal<const char*> notAfter;
  const char* begin = shared->data();
  const char* end = begin + shared->size();
  if (!(notAfter(begin, raw.data()) && notAfter(raw.data() + raw.size(), end))) return false;
  const auto offset = static_cast<size_t>(raw.data() - begin);
  if (offset >= kNone) return false;
  *at = static_cast<uint32_t>(offset);
  return true;
}

void SourceLines::push_back(const SLINE& line) {
  // A keyword line's value continued on later lines is kept as it is; everything else is rebuilt.
  const std::string* continued = ContinuedValue(line);
  const std::string_view raw = line.Raw();
  uint32_t sharedAt = 0;
  const bool shared = ViewsShared(line, shared_.get(), &sharedAt);
  const bool derived = (shared || text_.size() + PackedSize(line, nullptr) < kNone) &&
                       Same(Rebuild(raw, line.kind, line.status, continued, /*copyRaw=*/false), line);
  if (!derived) {
    if (!whole_) whole_ = std::make_unique<std::vector<SLINE>>();
    whole_->push_back(line);
    records_.push_back({static_cast<uint32_t>(whole_->size() - 1), 0, 0, 0, kWhole, false});
    return;
  }
  if (shared) {
    records_.push_back({sharedAt, static_cast<uint32_t>(raw.size()), line.kind, line.status, kSharedText, false});
    return;
  }
  records_.push_back({static_cast<uint32_t>(text_.size()), static_cast<uint32_t>(raw.size()), line.kind, line.status,
                      kOwnText, continued != nullptr});
  text_.append(raw);
  if (continued != nullptr) {
    const auto valueSize = static_cast<uint32_t>(continued->size());
    text_.append(reinterpret_cast<const char*>(&valueSize), sizeof valueSize);
    text_.append(*continued);
  }
}

void SourceLines::reserve(size_t lines, size_t textBytes) {
  records_.reserve(records_.size() + lines);
  text_.reserve(text_.size() + textBytes);
}

size_t SourceLines::PackedSize(const SLINE& line, const std::string* shared) {
  uint32_t at = 0;
  if (ViewsShared(line, shared, &at)) return 0;
  const std::string* continued = ContinuedValue(line);
  return line.Raw().size() + (continued ? sizeof(uint32_t) + continued->size() : 0);
}

void SourceLines::clear() {
  shared_.reset();
  text_.clear();
  records_.clear();
  whole_.reset();
  shrink_to_fit();
}

void SourceLines::shrink_to_fit() {
  text_.shrink_to_fit();
  records_.shrink_to_fit();
  if (whole_) whole_->shrink_to_fit();
}

SLINE SourceLines::operator[](size_t i) const {
  const Record& r = records_.at(i);
  if (r.place == kWhole) return (*whole_)[r.offset];
  const std::string_view text = r.place == kSharedText ? std::string_view(*shared_) : std::string_view(text_);
  std::string continued;
  if (r.hasValue) {
    const size_t sizeAt = size_t{r.offset} + r.rawSize;
    uint32_t valueSize = 0;
    std::memcpy(&valueSize, text_.data() + sizeAt, sizeof valueSize);
    continued.assign(text_, sizeAt + sizeof valueSize, valueSize);
  }
  return Rebuild(text.substr(r.offset, r.rawSize), r.kind, r.status, r.hasValue ? &continued : nullptr,
                 /*copyRaw=*/true);
}
