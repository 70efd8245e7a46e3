// Store positions of objects by class name and object name, so that a reference finds the
// objects it names with one hash lookup instead of a scan of the store.
//
// A building of 10,000 objects has 10,000 keys, so the index is held flat and keeps no text of
// its own: a record per key with the key's hash and the first position it names, and an
// open-addressed table of record numbers. The names are those of the objects themselves, which
// the index asks its owner for (NamesAt) when it compares a key. Most keys name one object; the
// positions of a key given to several are kept in a list of their own.
//
// A store made in code and written out (a comparison building's) is never searched, so the index
// can take positions as they are added and put them in its table only when it is first asked.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

class ObjectIndex {
 public:
  // The class name and the object name of the object at a position that the index was given;
  // they must stay what they were when the position was added, until the index is cleared.
  using NamesAt = std::pair<std::string_view, std::string_view> (*)(const void* owner, int position);

  ObjectIndex(NamesAt namesAt, const void* owner) : namesAt_(namesAt), owner_(owner) {}

  // The position of an object of that class and name, put in the table at once: the way of a
  // store that is searched as it is filled (the reader's, whose references name earlier objects).
  void Add(std::string_view className, std::string_view name, int position);
  // The position of an object, under its class and name as the owner gives them, put in the table
  // when a search first needs it: the way of a store made in code, which may never be searched.
  void AddForLater(int position) { unindexed_.push_back(position); }
  // Makes the table's room for that many keys in all at once, rather than as they come.
  void Reserve(size_t keys) {
    keys_.reserve(keys);
    Grow(keys);
  }
  void Clear();
  // The positions of the objects of that class and name in ascending order (the order added);
  // empty for none. Valid until the next Add or Clear.
  std::span<const int> Find(std::string_view className, std::string_view name) const;
  // Whether any class and name was given to more than one object.
  bool HasSharedKeys() const {
    if (!unindexed_.empty()) IndexAdded();
    return !more_.empty();
  }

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
  // Puts the positions added for later into the table, in the order added.
  void IndexAdded() const;
  // Puts the key into the table, its hash and slot found.
  void Insert(uint32_t hash, size_t slot, int position) const;
  // Makes the table of room for `keys` keys.
  void Grow(size_t keys) const;

  NamesAt namesAt_;
  const void* owner_;
  // The table, made from the positions added as a search needs it.
  mutable std::vector<Key> keys_;
  mutable std::vector<uint32_t> slots_;  // key numbers, or kEmpty; a power of two in size, at most half full
  mutable std::vector<std::vector<int>> more_;
  mutable std::vector<int> unindexed_;  // the positions added and not yet in the table
};
