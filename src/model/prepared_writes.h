// Values that a set-up step writes into many objects of one class (a code, a number it picks
// from a few), each made and prepared for the class once (BOC::PrepareValues) and from then on
// written with no slot search and no tests (BOC::ModKeysPrepared): a write leaves the store
// exactly as BOC::ModKeyPrepared of the same value would.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/boc.h"
#include "core/keyname.h"
#include "core/keywordvalue.h"

// The values a step picks from, numbered from 0, each prepared for the class layout of the
// objects written into and held while they have that layout: an object of another layout (a
// store read with other definitions) has them made and prepared again.
class PreparedWrites {
 public:
  // ModKeyPrepared(i, K, make()) for the value numbered `at`, K a literal or a name kept for the
  // run; make() is asked only where that value is not yet prepared for the object's class
  // under K, so it must give the same value for every object of a class.
  template <class Make>
  void Write(BOC& store, int i, KeyName K, size_t at, const Make& make) {
    // A position outside the store, an object of no class of the definitions, or a value
    // numbered past those kept, is written the general way, which stops or tests as it always does.
    const int classNumber = i >= 0 && i < store.ObjectCount() ? store.Object(i).classNumber : 0;
    const Objeto* cls = store.ClassByNumber(classNumber);
    if (cls == nullptr || cls->Layout() == nullptr || at >= kMostValues) return store.ModKeyPrepared(i, K, make());
    if (cls->Layout() != layout_ || at >= entries_.size() || !entries_[at].made ||
        entries_[at].keyword.data() != K.data() || entries_[at].keyword.size() != K.size()) {
      Prepare(store, classNumber, cls->Layout(), K, at, make());
    }
    store.ModKeysPrepared(i, entries_[at].value);
  }

 private:
  static constexpr size_t kMostValues = 64;  // numbered from 0 to 63
  struct Entry {
    KeyName keyword{""};
    bool made = false;
    PreparedValues value;  // the one value, under `keyword`
  };
  // Entry `at` made for the class of that number and layout, the others dropped where the
  // layout is not theirs.
  void Prepare(const BOC& store, int classNumber, const std::shared_ptr<const KeywordLayout>& layout, KeyName K,
               size_t at, KeywordValue value);

  std::shared_ptr<const KeywordLayout> layout_;  // the entries' class layout
  std::vector<Entry> entries_;
};
