// Values that set-up writes, prepared once for a class layout.
#include "model/prepared_writes.h"

#include <span>
#include <utility>

// Makes entry `at` for Write, first dropping every entry when the layout differs, since prepared
// values fit one layout only.
void PreparedWrites::Prepare(const BOC& store, int classNumber, const std::shared_ptr<const KeywordLayout>& layout,
                             KeyName K, size_t at, KeywordValue value) {
  if (layout != layout_) {
    entries_.clear();
    layout_ = layout;
  }
  // Preparing number 2 first gives three entries; 0 and 1 stay unmade until Write needs them.
  if (at >= entries_.size()) entries_.resize(at + 1);
  std::vector<KeywordValue> values;
  values.push_back(std::move(value));
  Entry& entry = entries_[at];
  entry.keyword = K;
  entry.value = store.PrepareValues(classNumber, std::span<const KeyName>(&entry.keyword, 1), std::move(values));
  entry.made = true;
}
