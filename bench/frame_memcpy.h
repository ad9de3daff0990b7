// SPDX-License-Identifier: MIT
#pragma once

// One memcpy of a 3840 x 2160 32-bit frame: the scale the drawing benchmarks are read against.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

constexpr int kFrameWidth = 3840;
constexpr int kFrameHeight = 2160;

inline void BM_MemcpyFrame(benchmark::State& state) {
  const size_t bytes = size_t{kFrameWidth} * kFrameHeight * 4;
  std::vector<uint8_t> from(bytes, 1);
  std::vector<uint8_t> to(bytes, 0);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
