// Store positions of objects by class name and object name, so that a reference finds the
// objects it names with one hash lookup instead of a scan of the store.
//
// A building of 10,000 objects has 10,000 keys, so the index is held flat: the keys' texts in one
// buffer, a record per key, and an open-addressed table of record numbers. Most keys name one
// object; the positions of a key given to several are kept in a list of their own.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ObjectIndex {
 public:
  void Add(std::string_view className, std::string_view name, int position);
  void Clear();
  // The positions of the objects of that class and name in ascending order (the order added);
  // empty for none. Valid until the next Add or Clear.
  std::span<const int> Find(std::string_view className, std::string_view name) const;

 private:
  static constexpr uint32_t kEmpty = UINT32_MAX;

  struct Key {
    uint32_t textAt;     // the class name, then the object name, in texts_
    uint32_t classSize;
    uint32_t nameSize;
    uint32_t hash;
    int position;        // the first object's position
    uint32_t more;       // 0, or 1 + the number of its list in more_ for a key of several objects
  };

  static uint32_t HashOf(std::string_view className, std::string_view name);
  // The slot of the key with that class and name, or of the empty slot where it would go.
  size_t SlotOf(uint32_t hash, std::string_view className, std::string_view name) const;
  void Grow();

  std::string texts_;
  std::vector<Key> keys_;
  std::vector<uint32_t> slots_;  // key numbers, or kEmpty; a power of two in size, at most half full
  std::vector<std::vector<int>> more_;
};
