#include "allocation_failure.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Only the arming thread counts, so that threads of the platform do not shift the numbering.
thread_local bool armedHere = false;
int64_t failAt = 0;  // 0: never
int64_t counted = 0;
bool failed = false;

// True when this allocation is the one to fail.
bool Refuse() {
  if (!armedHere) return false;
  ++counted;
  if (counted != failAt) return false;
  failed = true;
  return true;
}

void* Allocate(std::size_t size, std::size_t alignment) {
  if (Refuse()) return nullptr;
  if (size == 0) size = 1;
  if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
  return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
  void* p = Allocate(size, alignment);
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace

void FailAllocation(int64_t n) {
  failAt = n;
  counted = 0;
  failed = false;
  armedHere = true;
}

void CountAllocations() { FailAllocation(0); }

void DisarmAllocations() { armedHere = false; }

int64_t AllocationsCounted() { return counted; }

bool AllocationFailed() { return failed; }

int64_t SweepAllocations(const std::function<void()>& command,
                         const std::function<void(bool failed)>& afterwards) {
  for (int64_t n = 1;; ++n) {
    FailAllocation(n);
    command();
    DisarmAllocations();
    const bool injected = AllocationFailed();
    afterwards(injected);
    if (!injected) return AllocationsCounted();
  }
}

// The replaced allocation functions. Every form ends in malloc and free, so sanitizers still see
// each block and its release.
void* operator new(std::size_t size) { return AllocateOrThrow(size, 0); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) {
  return AllocateOrThrow(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
  return AllocateOrThrow(size, static_cast<std::size_t>(a));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
