// SPDX-License-Identifier: MIT
#include "model/my_stack.h"

#include <new>

#include "base/exception.h"
#include "model/internal_error.h"
#include "model/random_source.h"

MyStack::~MyStack() {
  // Reverse the chain, then release from what was its last chunk to its first: the same order
  // as a recursive release, without recursion as deep as the chain is long.
  MyStackMemory* reversed = nullptr;
  while (first) {
    MyStackMemory* next = first->next;
    first->next = reversed;
    reversed = first;
    first = next;
  }
  while (reversed) {
    MyStackMemory* next = reversed->next;
    delete reversed;
    reversed = next;
  }
}

// Walks the chain from first and makes any missing chunk it reaches. For count 2500, n goes 2500,
// 1500, 500, so the entry lands in slot 500 of the third chunk.
void MyStack::Push(int32_t a, int32_t b, int32_t c, int32_t d) {
  MyStackMemory** link = &first;
  int32_t n = count;
  for (;;) {
    if (!*link) {
      MyStackMemory* chunk = new (std::nothrow) MyStackMemory;
      if (!chunk) throw EOutOfMemory();
      *link = chunk;
    }
    // At exactly 1000 entries n is 1000, which is not below kChunkEntries, so the walk moves on
    // and makes the second chunk.
    if (n < kChunkEntries) break;
    link = &(*link)->next;
    n -= kChunkEntries;
  }
  int32_t* slot = (*link)->items[n];
  slot[0] = a;
  slot[1] = b;
  slot[2] = c;
  slot[3] = d;
  // Counted only after the write, so an EOutOfMemory above leaves count as it was.
  ++count;
}

int32_t* MyStack::Slot(int32_t index) const {
  MyStackMemory* chunk = first;
  for (;;) {
    if (!chunk) ThrowInternalError();
    if (index < kChunkEntries) return chunk->items[index];
    chunk = chunk->next;
    index -= kChunkEntries;
  }
}

bool MyStack::Pop(int32_t& a, int32_t& b, int32_t& c, int32_t& d) {
  const int32_t index = count - 1;
  if (index < 0) return false;
  const int32_t* slot = Slot(index);
  a = slot[0];
  b = slot[1];
  c = slot[2];
  d = slot[3];
  --count;
  return true;
}

bool MyStack::PeekRandom(int32_t limit, int32_t& a, int32_t& b, int32_t& c, int32_t& d) {
  if (count <= 0) return false;
  if (limit < 1 || limit > count) limit = count;
  // NextRandom is never negative, so index lies in 0 to limit - 1, and index 0 is the oldest
  // entry: with count 10 and limit 3, only the three oldest entries can be drawn.
  const int32_t index = NextRandom() % limit;
  const int32_t* slot = Slot(index);
  a = slot[0];
  b = slot[1];
  c = slot[2];
  d = slot[3];
  return true;
}
