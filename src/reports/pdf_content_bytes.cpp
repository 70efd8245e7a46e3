/*
 * Moves the written bytes to larger storage when Room runs short.
 */
#include "reports/pdf_content_bytes.h"

#include <algorithm>

void PdfContentBytes::Grow(size_t n) {
  // The extra byte keeps more than n free, as Room's test demands.
  const size_t capacity = std::max({kFirstRoom, 2 * capacity_, size_ + n + 1});
  std::unique_ptr<char[]> grown(new char[capacity]);
  if (size_ > 0) std::memcpy(grown.get(), data_.get(), size_);
  data_ = std::move(grown);
  capacity_ = capacity;
}
