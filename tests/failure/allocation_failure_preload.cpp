// SPDX-License-Identifier: MIT
// The allocation hook for a whole program, loaded with LD_PRELOAD: KORVANE_FAIL_ALLOCATION="N" or
// "N,MINIMUM" arms it before the program starts (see FailAllocation), and at exit the file that
// KORVANE_FAIL_REPORT names receives "FAILED COUNTED": 1 when the armed failure happened, and the
// number of allocations counted. A run that ends without exit (a crash) writes no report.
#include <cstdio>
#include <cstdlib>

#include "allocation_failure.h"

namespace {

struct Arming {
  Arming() {
    const char* setting = std::getenv("KORVANE_FAIL_ALLOCATION");
    if (setting == nullptr) return;
    char* end = nullptr;
    const long long n = std::strtoll(setting, &end, 10);
    const std::size_t minimum = *end == ',' ? std::strtoull(end + 1, nullptr, 10) : 0;
    FailAllocation(n, minimum);
  }
  ~Arming() {
    DisarmAllocations();
    const char* report = std::getenv("KORVANE_FAIL_REPORT");
    if (report == nullptr) return;
    if (std::FILE* file = std::fopen(report, "w")) {
      std::fprintf(file, "%d %lld\n", AllocationFailed() ? 1 : 0,
                   static_cast<long long>(AllocationsCounted()));
      std::fclose(file);
    }
  }
};

const Arming arming;

}  // namespace
