// SPDX-License-Identifier: MIT
#include "allocation_failure.h"

#include <dlfcn.h>
#include <pthread.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

// malloc is replaced over the allocator underneath it, under the names that allocator exports for
// replacements like this one: glibc's, or AddressSanitizer's in GCC's sanitizer builds. free
// stays that allocator's and releases what these return.
#if defined(__SANITIZE_ADDRESS__)
#define KORVANE_REAL(name) __interceptor_##name
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVANE_NO_MALLOC_HOOK
#endif
#endif
#if !defined(KORVANE_REAL) && !defined(KORVANE_NO_MALLOC_HOOK)
#define KORVANE_REAL(name) __libc_##name
#endif

#ifdef KORVANE_REAL
extern "C" void* KORVANE_REAL(malloc)(std::size_t size);
extern "C" void* KORVANE_REAL(calloc)(std::size_t count, std::size_t size);
extern "C" void* KORVANE_REAL(realloc)(void* p, std::size_t size);
extern "C" void* KORVANE_REAL(memalign)(std::size_t alignment, std::size_t size);
#endif

namespace {

// Only the thread that armed the hook has allocations failed (Qt's other threads allocate too).
// Until it is armed, malloc touches nothing but this flag: it already runs while the sanitizer
// runtime starts. Read and written with __atomic builtins, which stay uninstrumented.
bool armed = false;
pthread_t armedThread;
int64_t failAt = 0;  // 0: never
std::size_t minimum = 0;
bool failForGood = false;
int64_t counted = 0;
bool failed = false;

// Qt is not exception-safe: when its own operator new throws, it leaks what it had half built.
// Those allocations are not counted; Qt's pixels still fail through malloc, which it checks.
bool InsideQt(const void* caller) {
  Dl_info info;
  return dladdr(caller, &info) != 0 && info.dli_fname != nullptr &&
         std::strstr(info.dli_fname, "libQt6") != nullptr;
}

// The C allocator's replacements run while AddressSanitizer starts, before its shadow memory
// exists, so they and what they call are not instrumented.
#define KORVANE_UNINSTRUMENTED __attribute__((no_sanitize_address))

// True when this allocation is the one to fail. `caller` is where operator new was called from,
// null for malloc and its kin.
KORVANE_UNINSTRUMENTED bool Refuse(std::size_t size, bool fromMalloc,
                                   const void* caller = nullptr) {
  if (!__atomic_load_n(&armed, __ATOMIC_ACQUIRE) || !pthread_equal(pthread_self(), armedThread))
    return false;
  if (size < minimum || (fromMalloc && minimum == 0)) return false;
  if (caller != nullptr && InsideQt(caller)) return false;
  ++counted;
  if (failAt == 0 || counted < failAt || (counted > failAt && !failForGood)) return false;
  failed = true;
  return true;
}

void* RawAllocate(std::size_t size, std::size_t alignment) {
  if (size == 0) size = 1;
  const bool aligned = alignment > alignof(std::max_align_t);
#ifdef KORVANE_REAL
  return aligned ? KORVANE_REAL(memalign)(alignment, size) : KORVANE_REAL(malloc)(size);
#else
  return aligned ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                 : std::malloc(size);
#endif
}

void* Allocate(std::size_t size, std::size_t alignment, const void* caller) {
  return Refuse(size, false, caller) ? nullptr : RawAllocate(size, alignment);
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment, const void* caller) {
  void* p = Allocate(size, alignment, caller);
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace

void FailAllocation(int64_t n, std::size_t minimumBytes, bool persistent) {
  failAt = n;
  minimum = minimumBytes;
  failForGood = persistent;
  counted = 0;
  failed = false;
  armedThread = pthread_self();
  __atomic_store_n(&armed, true, __ATOMIC_RELEASE);
}

void CountAllocations(std::size_t minimumBytes) { FailAllocation(0, minimumBytes); }

void DisarmAllocations() { __atomic_store_n(&armed, false, __ATOMIC_RELEASE); }

int64_t AllocationsCounted() { return counted; }

bool AllocationFailed() { return failed; }

bool MallocCanFail() {
#ifdef KORVANE_REAL
  return true;
#else
  return false;
#endif
}

int64_t SweepAllocations(const AllocationSweep& sweep) {
  for (int64_t n = 1;; ++n) {
    if (sweep.prepare) sweep.prepare();
    FailAllocation(n, sweep.minimumBytes, sweep.persistent);
    sweep.command();
    DisarmAllocations();
    const bool injected = AllocationFailed();
    sweep.afterwards(injected);
    if (!injected) return AllocationsCounted();
  }
}

int64_t SweepAllocations(const std::function<void()>& command,
                         const std::function<void(bool failed)>& afterwards) {
  return SweepAllocations({nullptr, command, afterwards});
}

#ifdef KORVANE_REAL
extern "C" KORVANE_UNINSTRUMENTED void* malloc(std::size_t size) noexcept {
  return Refuse(size, true) ? nullptr : KORVANE_REAL(malloc)(size);
}
extern "C" KORVANE_UNINSTRUMENTED void* calloc(std::size_t count, std::size_t size) noexcept {
  // An overflowing product is refused by the allocator itself.
  return count != 0 && Refuse(count * size, true) ? nullptr : KORVANE_REAL(calloc)(count, size);
}
extern "C" KORVANE_UNINSTRUMENTED void* realloc(void* p, std::size_t size) noexcept {
  return Refuse(size, true) ? nullptr : KORVANE_REAL(realloc)(p, size);
}
#endif

// The replaced operators. Every form ends in the C allocator and free, so sanitizers still see
// each block and its release.
void* operator new(std::size_t size) {
  return AllocateOrThrow(size, 0, __builtin_return_address(0));
}
void* operator new[](std::size_t size) {
  return AllocateOrThrow(size, 0, __builtin_return_address(0));
}
void* operator new(std::size_t size, std::align_val_t a) {
  return AllocateOrThrow(size, static_cast<std::size_t>(a), __builtin_return_address(0));
}
void* operator new[](std::size_t size, std::align_val_t a) {
  return AllocateOrThrow(size, static_cast<std::size_t>(a), __builtin_return_address(0));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size, 0, __builtin_return_address(0));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size, 0, __builtin_return_address(0));
}
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(a), __builtin_return_address(0));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(a), __builtin_return_address(0));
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
