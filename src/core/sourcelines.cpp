/*
 * Packs input lines into small records and rebuilds a full SLINE from a record on request. Adding
 * a line picks one of three places for it: an offset into the shared text, a copy in the list's
 * own buffer, or a whole SLINE in a side vector. Reading follows the record's place back to the
 * same storage. A shared text must therefore be set before the lines that view it are added, and
 * must stay the same while their records exist.
 */
#include "core/sourcelines.h"

#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

SourceLines::SourceLines(const SourceLines& other) {
  if (!other.parts_) return;
  const Parts& from = *other.parts_;
  parts_ = std::make_unique<Parts>();
  parts_->sharedOwner = from.sharedOwner;
  parts_->shared = from.shared;
  parts_->text = from.text;
  parts_->records = from.records;
  // The whole lines sit behind a unique_ptr and need a deep copy, while the shared text is only
  // referenced again through its owner.
  if (from.whole) parts_->whole = std::make_unique<std::vector<SLINE>>(*from.whole);
}

SourceLines& SourceLines::operator=(const SourceLines& other) {
  // The copy is built first and then moved in, so an exception while copying leaves this list as
  // it was.
  if (this != &other) *this = SourceLines(other);
  return *this;
}

void SourceLines::ShareText(std::shared_ptr<const void> owner, std::string_view text) {
  Parts& p = Made();
  p.sharedOwner = std::move(owner);
  p.shared = p.sharedOwner ? text : std::string_view();
}

bool SourceLines::ViewsShared(const SLINE& line, std::string_view shared, uint32_t* at) {
  // A line with its own value is never kept as shared, because the value has to follow the raw
  // text in the list's own buffer.
  if (shared.data() == nullptr || line.OwnValue() != nullptr) return false;
  const std::string_view raw = line.Raw();
  // std::less_equal orders pointers into unrelated buffers, which the built-in comparison does not
  // guarantee.
  const std::less_equal<const char*> notAfter;
  const char* begin = shared.data();
  const char* end = begin + shared.size();
  if (!(notAfter(begin, raw.data()) && notAfter(raw.data() + raw.size(), end))) return false;
  const auto offset = static_cast<size_t>(raw.data() - begin);
  if (offset >= kNone) return false;
  *at = static_cast<uint32_t>(offset);
  return true;
}

void SourceLines::push_back(const SLINE& line) {
  Parts& p = Made();
  const std::string* own = line.OwnValue();
  uint32_t sharedAt = 0;
  const bool shared = ViewsShared(line, p.shared, &sharedAt);
  // Offsets and value sizes are 32-bit, so a line that would take the buffer to kNone is held
  // whole; a shared line adds nothing to the buffer.
  if (!Packs(line) || (!shared && p.text.size() + PackedSize(line, {}) >= kNone)) {
    if (!p.whole) p.whole = std::make_unique<std::vector<SLINE>>();
    p.whole->push_back(line);
    p.records.push_back({static_cast<uint32_t>(p.whole->size() - 1), {}, 0, 0, 0, kWhole, 0});
    return;
  }
  Record r{sharedAt, line.shortPositions_, line.kind, line.status, line.parts_, kSharedText, 0};
  if (!shared) {
    r.offset = static_cast<uint32_t>(p.text.size());
    r.place = kOwnText;
    // The flag keeps an empty value distinct from none: an empty one still stores its four size
    // bytes.
    r.hasValue = own != nullptr ? 1 : 0;
    p.text.append(line.Raw());
    if (own != nullptr) {
      const auto valueSize = static_cast<uint32_t>(own->size());
      p.text.append(reinterpret_cast<const char*>(&valueSize), sizeof valueSize);
      p.text.append(*own);
    }
  }
  p.records.push_back(r);
}

void SourceLines::reserve(size_t lines, size_t textBytes) {
  Parts& p = Made();
  p.records.reserve(p.records.size() + lines);
  p.text.reserve(p.text.size() + textBytes);
}

size_t SourceLines::PackedSize(const SLINE& line, std::string_view shared) {
  uint32_t at = 0;
  if (ViewsShared(line, shared, &at)) return 0;
  const std::string* own = line.OwnValue();
  return line.Raw().size() + (own ? sizeof(uint32_t) + own->size() : 0);
}

void SourceLines::clear() { parts_.reset(); }

void SourceLines::shrink_to_fit() {
  if (!parts_) return;
  parts_->text.shrink_to_fit();
  parts_->records.shrink_to_fit();
  if (parts_->whole) parts_->whole->shrink_to_fit();
}

SLINE SourceLines::operator[](size_t i) const {
  if (!parts_) throw std::out_of_range("SourceLines: no line " + std::to_string(i));
  const Parts& p = *parts_;
  const Record& r = p.records.at(i);
  if (r.place == kWhole) return (*p.whole)[r.offset];
  const std::string_view text = r.place == kSharedText ? p.shared : std::string_view(p.text);
  SLINE line{std::string(text.substr(r.offset, r.where.rawSize))};
  line.kind = r.kind;
  line.status = r.status;
  line.parts_ = static_cast<SLINE::Parts>(r.parts);
  line.shortPositions_ = r.where;
  if (r.hasValue) {
    // With offset 100, 10 raw bytes and a 5-byte value, the size is at 110 and the value at 114.
    // The size may be unaligned, hence memcpy.
    const size_t sizeAt = size_t{r.offset} + r.where.rawSize;
    uint32_t valueSize = 0;
    std::memcpy(&valueSize, p.text.data() + sizeAt, sizeof valueSize);
    line.SetOwnValue(p.text.substr(sizeAt + sizeof valueSize, valueSize));
  }
  return line;
}
