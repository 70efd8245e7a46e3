// The list of records that one model record holds by value (a wall's windows, doors, thermal
// bridges and smoke vents; a zone's walls; a system's zones): a record stays where it is while
// others are appended, and a list takes heap room for the records it holds and little more.
// Each record lies in a heap block of its own, the list holding their addresses in order. Most
// of these lists hold a few small records or none: a std::deque would allocate its block map
// and a first block of 512 bytes for the first record, which in a building of 400 zones came
// to several megabytes for lists of one or two thermal bridges.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

template <class T>
class RecordList {
  using Slots = std::vector<std::unique_ptr<T>>;

  // Walks the records in order; reads through the address list.
  template <class Value, class SlotIterator>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = Value*;
    using reference = Value&;

    Iterator() = default;
    explicit Iterator(SlotIterator at) : at_(at) {}
    reference operator*() const { return **at_; }
    pointer operator->() const { return at_->get(); }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++at_;
      return before;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    SlotIterator at_{};
  };

 public:
  using value_type = T;
  using iterator = Iterator<T, typename Slots::iterator>;
  using const_iterator = Iterator<const T, typename Slots::const_iterator>;

  RecordList() = default;
  RecordList(const RecordList& other) { CopyFrom(other); }
  RecordList& operator=(const RecordList& other) {
    if (this != &other) {
      items_.clear();
      CopyFrom(other);
    }
    return *this;
  }
  RecordList(RecordList&&) noexcept = default;
  RecordList& operator=(RecordList&&) noexcept = default;

  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }

  T& operator[](size_t i) { return *items_[i]; }
  const T& operator[](size_t i) const { return *items_[i]; }
  // Throws std::out_of_range past the end, as the standard containers' at does.
  T& at(size_t i) { return *items_.at(i); }
  const T& at(size_t i) const { return *items_.at(i); }
  T& front() { return *items_.front(); }
  const T& front() const { return *items_.front(); }
  T& back() { return *items_.back(); }
  const T& back() const { return *items_.back(); }

  void push_back(const T& item) { emplace_back(item); }
  void push_back(T&& item) { emplace_back(std::move(item)); }
  template <class... Args>
  T& emplace_back(Args&&... args) {
    // The record first, so that a failed allocation of either leaves the list as it was.
    auto item = std::make_unique<T>(std::forward<Args>(args)...);
    items_.push_back(std::move(item));
    return *items_.back();
  }
  void clear() {
    items_.clear();
    items_.shrink_to_fit();
  }

  iterator begin() { return iterator(items_.begin()); }
  iterator end() { return iterator(items_.end()); }
  const_iterator begin() const { return const_iterator(items_.cbegin()); }
  const_iterator end() const { return const_iterator(items_.cend()); }

 private:
  void CopyFrom(const RecordList& other) {
    items_.reserve(other.items_.size());
    for (const auto& item : other.items_) items_.push_back(std::make_unique<T>(*item));
  }

  Slots items_;
};
