// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// A last-in-first-out store of four-integer entries, grown in chunks of 1000 entries that are
// chained from `first` and never moved. Chunks emptied by pops stay in the chain and are reused,
// so a stack that shrinks and grows across a chunk boundary allocates once. Every operation
// walks the chain from `first`; the stack keeps no pointer to its last chunk.
class MyStack {
 public:
  static constexpr int32_t kChunkEntries = 1000;

  class MyStackMemory {
   public:
    int32_t items[kChunkEntries][4];  // written by pushes before they are read
    MyStackMemory* next = nullptr;    // owning
  };

  MyStackMemory* first = nullptr;  // owning; null until the first push
  int32_t count = 0;

  MyStack() = default;
  MyStack(const MyStack&) = delete;
  MyStack& operator=(const MyStack&) = delete;
  ~MyStack();

  // Adds an entry on top. Raises EOutOfMemory, changing nothing, when a chunk cannot be had.
  void Push(int32_t a, int32_t b, int32_t c, int32_t d);
  // Removes the newest entry into the out-values; false, touching nothing, when empty.
  bool Pop(int32_t& a, int32_t& b, int32_t& c, int32_t& d);
  // Hands out a random one of the `limit` oldest entries (all of them when limit < 1 or
  // limit >= count) and removes nothing. Draws exactly one random number when the stack is not
  // empty and none when it is; false, touching nothing, when empty.
  bool PeekRandom(int32_t limit, int32_t& a, int32_t& b, int32_t& c, int32_t& d);
  // Empties the stack in place: the chunks stay and later pushes overwrite them.
  void Empty() { count = 0; }

 private:
  // The slot of entry `index`, walking the chain; a chain too short raises the internal error.
  int32_t* Slot(int32_t index) const;
};
