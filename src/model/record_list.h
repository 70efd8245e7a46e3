// The list of records that one model record holds by value (a wall's windows, doors, thermal
// bridges and smoke vents; a zone's walls; a system's zones): a record stays where it is while
// others are appended, as in a std::deque, and a list that stays empty takes no heap room. A
// std::deque allocates its block map and a first block of 512 bytes as soon as it exists, and
// most of these lists stay empty: a building of 400 zones held 6.5 MB of such empty blocks.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <utility>

template <class T>
class RecordList {
 public:
  using value_type = T;
  using iterator = typename std::deque<T>::iterator;
  using const_iterator = typename std::deque<T>::const_iterator;

  RecordList() = default;
  RecordList(const RecordList& other) : items_(other.empty() ? nullptr : std::make_unique<std::deque<T>>(*other.items_)) {}
  RecordList& operator=(const RecordList& other) {
    if (this != &other) items_ = other.empty() ? nullptr : std::make_unique<std::deque<T>>(*other.items_);
    return *this;
  }
  RecordList(RecordList&&) noexcept = default;
  RecordList& operator=(RecordList&&) noexcept = default;

  size_t size() const { return items_ ? items_->size() : 0; }
  bool empty() const { return size() == 0; }

  T& operator[](size_t i) { return (*items_)[i]; }
  const T& operator[](size_t i) const { return (*items_)[i]; }
  // Throws std::out_of_range past the end, as std::deque::at does.
  T& at(size_t i) { return Items().at(i); }
  const T& at(size_t i) const { return items_ ? items_->at(i) : Empty().at(i); }
  T& front() { return items_->front(); }
  const T& front() const { return items_->front(); }
  T& back() { return items_->back(); }
  const T& back() const { return items_->back(); }

  void push_back(const T& item) { Items().push_back(item); }
  void push_back(T&& item) { Items().push_back(std::move(item)); }
  template <class... Args>
  T& emplace_back(Args&&... args) {
    return Items().emplace_back(std::forward<Args>(args)...);
  }
  void clear() { items_.reset(); }

  // An empty list gives value-initialised iterators, which compare equal to each other.
  iterator begin() { return items_ ? items_->begin() : iterator(); }
  iterator end() { return items_ ? items_->end() : iterator(); }
  const_iterator begin() const { return items_ ? items_->cbegin() : const_iterator(); }
  const_iterator end() const { return items_ ? items_->cend() : const_iterator(); }

 private:
  std::deque<T>& Items() {
    if (!items_) items_ = std::make_unique<std::deque<T>>();
    return *items_;
  }
  static const std::deque<T>& Empty() {
    static const std::deque<T> empty;
    return empty;
  }

  std::unique_ptr<std::deque<T>> items_;
};
