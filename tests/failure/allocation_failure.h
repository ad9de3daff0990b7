#pragma once

#include <cstdint>
#include <functional>

// A test-only replacement of the global allocation functions (operator new and new[], plain,
// aligned and nothrow). After arming, the n-th allocation made on the arming thread fails as if
// memory had run out: the throwing forms raise std::bad_alloc, the nothrow forms return null.
// Memory that Qt or the C library takes with malloc is not counted.

// Arms the hook: allocation number n (from 1) after this call fails; the count starts at 0.
void FailAllocation(int64_t n);
// Counts allocations from now on without failing any.
void CountAllocations();
// Stops counting and failing.
void DisarmAllocations();
// Allocations counted since the hook was armed.
int64_t AllocationsCounted();
// Whether the armed failure has happened.
bool AllocationFailed();

// Runs `command` once for every allocation it makes, failing that allocation, and calls
// `afterwards` with the hook disarmed and whether a failure was injected. Ends after the first
// run in which no allocation failed; returns the number of allocations of that run.
int64_t SweepAllocations(const std::function<void()>& command,
                         const std::function<void(bool failed)>& afterwards);
