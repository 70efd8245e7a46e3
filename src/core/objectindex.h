// Store positions of objects by class name and object name, so that a reference finds the
// objects it names with one hash lookup instead of a scan of the store.
//
// A building of 10,000 objects has 10,000 keys, so the index is held flat and keeps no text of
// its own: a record per key with the key's hash and the first position it names, and an
// open-addressed table of record numbers. The names are those of the objects themselves, which
// the index asks its owner for (NamesAt) when it compares a key. Most keys name one object; the
// positions of a key given to several are kept in a list of their own.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

class ObjectIndex {
 public:
  // The class name and the object name of the object at a position that the index was given;
  // they must stay what they were when the position was added.
  using NamesAt = std::pair<std::string_view, std::string_view> (*)(const void* owner, int position);

  ObjectIndex(NamesAt namesAt, const void* owner) : namesAt_(namesAt), owner_(owner) {}

  void Add(std::string_view className, std::string_view name, int position);
  void Clear();
  // The positions of the objects of that class and name in ascending order (the order added);
  // empty for none. Valid until the next Add or Clear.
  std::span<const int> Find(std::string_view className, std::string_view name) const;
  // Whether any class and name was given to more than one object.
  bool HasSharedKeys() const { return !more_.empty(); }

 private:
  static constexpr uint32_t kEmpty = UINT32_MAX;

  struct Key {
    uint32_t hash;
    int position;   // the first object's position
    uint32_t more;  // 0, or 1 + the number of its list in more_ for a key of several objects
  };

  static uint32_t HashOf(std::string_view className, std::string_view name);
  // The slot of the key with that class and name, or of the empty slot where it would go.
  size_t SlotOf(uint32_t hash, std::string_view className, std::string_view name) const;
  void Grow();

  NamesAt namesAt_;
  const void* owner_;
  std::vector<Key> keys_;
  std::vector<uint32_t> slots_;  // key numbers, or kEmpty; a power of two in size, at most half full
  std::vector<std::vector<int>> more_;
};
