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

bool SourceLines::ViewsShared(const SLINE& line, const std::string* shared, uint32_t* at) {
  if (shared == nullptr || line.OwnValue() != nullptr) return false;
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
  const std::string* own = line.OwnValue();
  uint32_t sharedAt = 0;
  const bool shared = ViewsShared(line, shared_.get(), &sharedAt);
  if (!Packs(line) || (!shared && text_.size() + PackedSize(line, nullptr) >= kNone)) {
    if (!whole_) whole_ = std::make_unique<std::vector<SLINE>>();
    whole_->push_back(line);
    records_.push_back({static_cast<uint32_t>(whole_->size() - 1), {}, 0, 0, 0, kWhole, 0});
    return;
  }
  Record r{sharedAt, line.shortPositions_, line.kind, line.status, line.parts_, kSharedText, 0};
  if (!shared) {
    r.offset = static_cast<uint32_t>(text_.size());
    r.place = kOwnText;
    r.hasValue = own != nullptr ? 1 : 0;
    text_.append(line.Raw());
    if (own != nullptr) {
      const auto valueSize = static_cast<uint32_t>(own->size());
      text_.append(reinterpret_cast<const char*>(&valueSize), sizeof valueSize);
      text_.append(*own);
    }
  }
  records_.push_back(r);
}

void SourceLines::reserve(size_t lines, size_t textBytes) {
  records_.reserve(records_.size() + lines);
  text_.reserve(text_.size() + textBytes);
}

size_t SourceLines::PackedSize(const SLINE& line, const std::string* shared) {
  uint32_t at = 0;
  if (ViewsShared(line, shared, &at)) return 0;
  const std::string* own = line.OwnValue();
  return line.Raw().size() + (own ? sizeof(uint32_t) + own->size() : 0);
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
  SLINE line{std::string(text.substr(r.offset, r.where.rawSize))};
  line.kind = r.kind;
  line.status = r.status;
  line.parts_ = static_cast<SLINE::Parts>(r.parts);
  line.shortPositions_ = r.where;
  if (r.hasValue) {
    const size_t sizeAt = size_t{r.offset} + r.where.rawSize;
    uint32_t valueSize = 0;
    std::memcpy(&valueSize, text_.data() + sizeAt, sizeof valueSize);
    line.SetOwnValue(text_.substr(sizeAt + sizeof valueSize, valueSize));
  }
  return line;
}
