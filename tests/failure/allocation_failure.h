// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// A test-only replacement of the global allocation functions: operator new and new[] (plain,
// aligned and nothrow) and malloc, calloc and realloc, where Qt takes the pixels of its images
// (over glibc's allocator, or over AddressSanitizer's in GCC's sanitizer builds). After arming, the
// n-th allocation of at least `minimumBytes` made on the arming thread fails as if memory had run
// out: the throwing forms of new raise std::bad_alloc, the others return null. Other threads are
// not counted, so the platform's own threads do not shift the numbering; nor is operator new called
// from inside Qt's libraries, which are not exception-safe (they leak what they had half built when
// it throws).

// Arms the hook: allocation number n (from 1) after this call fails, and with `persistent` every
// one after it too, as when memory has run out for good; the count starts at 0. malloc and its
// kin are counted only with a minimum above 0, so that a count of the program's own allocations
// (operator new) is not mixed with those inside libraries.
void FailAllocation(int64_t n, std::size_t minimumBytes = 0, bool persistent = false);
// Counts allocations from now on without failing any.
void CountAllocations(std::size_t minimumBytes = 0);
// Stops counting and failing.
void DisarmAllocations();
// Allocations counted since the hook was armed.
int64_t AllocationsCounted();
// Whether the armed failure has happened.
bool AllocationFailed();
// Whether malloc can be made to fail: not under clang's AddressSanitizer.
bool MallocCanFail();

// A sweep over the allocations of one command: run once for every allocation of at least
// `minimumBytes` it makes, failing that allocation (and with `persistent` every later one).
struct AllocationSweep {
  std::function<void()> prepare;                // before each run, unarmed; may be empty
  std::function<void()> command;                // armed
  std::function<void(bool failed)> afterwards;  // disarmed; whether a failure was injected
  std::size_t minimumBytes = 0;
  bool persistent = false;
};
// Ends after the first run in which no allocation failed; returns the number of allocations of
// that run.
int64_t SweepAllocations(const AllocationSweep& sweep);
int64_t SweepAllocations(const std::function<void()>& command,
                         const std::function<void(bool failed)>& afterwards);
