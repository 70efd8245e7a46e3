// The lines of the input files a store reads, in the order read: held in blocks of a fixed number
// of lines, so that the table grows a block at a time (no line is ever moved, and no more room is
// taken than a block beyond the lines) while a walk over the lines steps through plain arrays.
// A building's comparison files come to some hundred thousand lines; one block for all of them
// would be allocated for a guess of their number, or grown by copies, at a cost in memory the
// blocks avoid.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "core/sline.h"

class InputLines {
 public:
  static constexpr size_t kBlockShift = 10;
  static constexpr size_t kBlockLines = size_t{1} << kBlockShift;  // 32 KB of lines

  // Walks the lines in order. The block that holds the place after the last line is always made,
  // so an iterator stepped off a full block has a block to stand in, and end() is a place in it.
  class const_iterator {
   public:
    const_iterator() = default;
    const SLINE& operator*() const { return *at_; }
    const SLINE* operator->() const { return at_; }
    const_iterator& operator++() {
      if (++at_ == blockEnd_) [[unlikely]] {
        ++block_;
        at_ = *block_;
        blockEnd_ = at_ + kBlockLines;
      }
      return *this;
    }
    bool operator==(const const_iterator& other) const { return at_ == other.at_; }
    // The number of lines from `from` to here, `from` not after here.
    // Places in one block (the two of an empty table too, which stand in none) differ by their
    // pointers alone.
    size_t operator-(const const_iterator& from) const {
      if (block_ == from.block_) return static_cast<size_t>(at_ - from.at_);
      return (static_cast<size_t>(block_ - from.block_) << kBlockShift) + static_cast<size_t>(at_ - *block_) -
             static_cast<size_t>(from.at_ - *from.block_);
    }

   private:
    friend class InputLines;
    const_iterator(SLINE* const* block, size_t offset)
        : block_(block), at_(*block + offset), blockEnd_(*block + kBlockLines) {}
    SLINE* const* block_ = nullptr;
    const SLINE* at_ = nullptr;
    const SLINE* blockEnd_ = nullptr;
  };

  InputLines() = default;
  ~InputLines() { Free(); }
  InputLines(const InputLines&) = delete;
  InputLines& operator=(const InputLines&) = delete;
  InputLines(InputLines&& other) noexcept { Swap(other); }
  InputLines& operator=(InputLines&& other) noexcept {
    InputLines(std::move(other)).Swap(*this);
    return *this;
  }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const SLINE& operator[](size_t i) const { return blocks_[i >> kBlockShift][i & (kBlockLines - 1)]; }
  SLINE& operator[](size_t i) { return blocks_[i >> kBlockShift][i & (kBlockLines - 1)]; }

  // A fresh line (as made) after the last.
  SLINE& emplace_back() {
    if (next_ == blockEnd_) [[unlikely]] MakeBlock();  // the first line
    SLINE& line = *std::construct_at(next_);
    ++size_;
    if (++next_ == blockEnd_) [[unlikely]] MakeBlock();
    return line;
  }

  // Calls f(first, end) for each run of lines [first, end) that lies in one block, in order, for
  // the lines [from, to) (`from` not after `to`).
  template <class F>
  static void ForEachRun(const_iterator from, const const_iterator& to, F&& f) {
    while (from.block_ != to.block_) {
      f(from.at_, from.blockEnd_);
      ++from.block_;
      from.at_ = *from.block_;
      from.blockEnd_ = from.at_ + kBlockLines;
    }
    if (from.at_ != to.at_) f(from.at_, to.at_);
  }

  // Valid while no line is added; empty tables give begin() == end() without a block.
  const_iterator begin() const { return empty() ? const_iterator() : const_iterator(blocks_.data(), 0); }
  const_iterator end() const {
    return empty() ? const_iterator() : const_iterator(blocks_.data() + (size_ >> kBlockShift), size_ & (kBlockLines - 1));
  }

  // Gives the lines' room back.
  void Release() {
    Free();
    blocks_ = {};
    size_ = 0;
    next_ = blockEnd_ = nullptr;
  }

 private:
  // The block after the last, which the place after the last line is the start of.
  // Its lines are made as they are added (a block's room is not filled with lines that are made
  // only to be overwritten).
  [[gnu::noinline]] void MakeBlock() {
    blocks_.reserve(blocks_.size() + 1);
    next_ = std::allocator<SLINE>().allocate(kBlockLines);
    blocks_.push_back(next_);
    blockEnd_ = next_ + kBlockLines;
  }
  void Free() noexcept {
    size_t left = size_;
    for (SLINE* block : blocks_) {
      const size_t made = left < kBlockLines ? left : kBlockLines;
      std::destroy_n(block, made);
      left -= made;
      std::allocator<SLINE>().deallocate(block, kBlockLines);
    }
  }
  void Swap(InputLines& other) noexcept {
    blocks_.swap(other.blocks_);
    std::swap(size_, other.size_);
    std::swap(next_, other.next_);
    std::swap(blockEnd_, other.blockEnd_);
  }

  std::vector<SLINE*> blocks_;  // each of kBlockLines lines' room, the first size_ lines made
  size_t size_ = 0;
  SLINE* next_ = nullptr;      // the place of the next line
  SLINE* blockEnd_ = nullptr;  // the end of its block
};
