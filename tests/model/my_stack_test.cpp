// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>

#include "base/exception.h"
#include "model/my_stack.h"
#include "model/random_source.h"

namespace {

int Chunks(const MyStack& stack) {
  int n = 0;
  // Walks the chunk chain from first, counting chunks whether or not they hold entries.
  for (auto* chunk = stack.first; chunk; chunk = chunk->next) ++n;
  return n;
}

void Fill(MyStack& stack, int entries) {
  // Entry i holds i to i + 3, so a popped or peeked entry tells its position.
  for (int i = 0; i < entries; ++i) stack.Push(i, i + 1, i + 2, i + 3);
}

}  // namespace

TEST(MyStack, EmptyStackHandsOutNothingAndDrawsNothing) {
  ResetRandomSource();
  MyStack stack;
  int32_t a = -7, b = -7, c = -7, d = -7;
  EXPECT_EQ(stack.first, nullptr);
  EXPECT_FALSE(stack.Pop(a, b, c, d));
  EXPECT_FALSE(stack.PeekRandom(0, a, b, c, d));
  // The outputs keep their -7 when nothing is handed out.
  EXPECT_EQ(a + b + c + d, -28);
  EXPECT_EQ(RandomDrawCount(), 0u);
}

TEST(MyStack, PopsNewestFirstWithValuesInPushOrder) {
  MyStack stack;
  Fill(stack, 3);
  for (int i = 2; i >= 0; --i) {
    int32_t a, b, c, d;
    ASSERT_TRUE(stack.Pop(a, b, c, d));
    EXPECT_EQ((std::array{a, b, c, d}), (std::array{i, i + 1, i + 2, i + 3}));
  }
  EXPECT_EQ(stack.count, 0);
}

TEST(MyStack, GrowsByChunksAndKeepsEmptiedOnes) {
  MyStack stack;
  Fill(stack, 1000);
  // One chunk holds exactly 1000 entries.
  EXPECT_EQ(Chunks(stack), 1);
  stack.Push(1, 2, 3, 4);  // the 1001st entry starts a second chunk
  ASSERT_EQ(Chunks(stack), 2);
  MyStack::MyStackMemory* second = stack.first->next;

  int32_t a, b, c, d;
  ASSERT_TRUE(stack.Pop(a, b, c, d));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(stack.first->next, second) << "popping back keeps the chunk";
  stack.Push(5, 6, 7, 8);
  EXPECT_EQ(stack.first->next, second) << "the next push reuses it";
  EXPECT_EQ(second->items[0][0], 5);
  EXPECT_EQ(Chunks(stack), 2);

  // 1000 + 1 + 1500 = 2501 entries need three chunks of 1000.
  Fill(stack, 1500);  // 2501 entries: three chunks
  EXPECT_EQ(Chunks(stack), 3);
  stack.Empty();
  EXPECT_EQ(stack.count, 0);
  EXPECT_EQ(Chunks(stack), 3) << "emptying in place keeps every chunk";
  stack.Push(9, 9, 9, 9);
  // After emptying, the next push lands in slot 0 of the first chunk.
  EXPECT_EQ(stack.first->items[0][0], 9);
  ASSERT_TRUE(stack.Pop(a, b, c, d));
  EXPECT_FALSE(stack.Pop(a, b, c, d));
}

TEST(MyStack, PeekRandomChoosesAmongTheOldestEntriesWithOneDraw) {
  ResetRandomSource();
  const int32_t firstDraw = NextRandom();
  MyStack stack;
  Fill(stack, 2345);
  struct Case {
    int32_t limit;
    int32_t range;
  };
  // Limits of zero, below zero or above the count choose among all 2345 entries; otherwise among
  // the first limit entries, counted from the oldest.
  for (const Case& c : {Case{0, 2345}, Case{-4, 2345}, Case{1, 1}, Case{7, 7}, Case{1500, 1500},
                        Case{2345, 2345}, Case{9999, 2345}}) {
    ResetRandomSource();
    int32_t a, b, e, d;
    ASSERT_TRUE(stack.PeekRandom(c.limit, a, b, e, d));
    // Each case resets the source, so its one draw equals firstDraw and the entry is firstDraw
    // modulo the range.
    const int32_t index = firstDraw % c.range;
    EXPECT_EQ((std::array{a, b, e, d}), (std::array{index, index + 1, index + 2, index + 3}))
        << "limit " << c.limit;
    EXPECT_EQ(RandomDrawCount(), 1u);
    EXPECT_EQ(stack.count, 2345);
  }
}

TEST(MyStack, ChainShorterThanCountIsAnInternalError) {
  MyStack stack;
  stack.Push(1, 2, 3, 4);
  stack.count = 1000000;  // claims chunks that do not exist
  ResetRandomSource();    // the first draw picks entry 184549
  int32_t a = 0, b = 0, c = 0, d = 0;
  try {
    // Pop throws and leaves count as it was.
    stack.Pop(a, b, c, d);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "バグです。");
  }
  EXPECT_EQ(stack.count, 1000000);
  EXPECT_THROW(stack.PeekRandom(0, a, b, c, d), Exception);
  // The failing PeekRandom leaves its outputs untouched.
  EXPECT_EQ(a, 0);
  // The count goes back to the single entry actually stored before the stack leaves scope.
  stack.count = 1;
}
