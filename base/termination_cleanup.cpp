// SPDX-License-Identifier: MIT
#include "base/termination_cleanup.h"

#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>

namespace {

constexpr int kFixedSignals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGTERM, SIGUSR1, SIGUSR2,
                                 SIGALRM, SIGXCPU, SIGVTALRM, SIGPROF, SIGXFSZ, SIGPIPE,
                                 SIGIO,   SIGPWR,  SIGSTKFLT, SIGABRT};

// The fixed signals and the real-time ones, whose numbers the C library settles at run time.
struct Signals {
  int numbers[sizeof kFixedSignals / sizeof kFixedSignals[0] + 64] = {};
  int count = 0;
  Signals() {
    for (int signal : kFixedSignals) numbers[count++] = signal;
    for (int signal = SIGRTMIN;
         signal <= SIGRTMAX && count < int{sizeof numbers / sizeof numbers[0]}; ++signal) {
      numbers[count++] = signal;
    }
  }
  const int* begin() const { return numbers; }
  const int* end() const { return numbers + count; }
};

const Signals& TerminationSignals() {
  static const Signals signals;
  return signals;
}

// Read by the signal handler, so plain memory that is whole before it is marked used.
struct Slot {
  volatile sig_atomic_t used = 0;
  int folder = -1;
  char name[NAME_MAX + 1] = {};
};
Slot slots[8];

std::mutex holding;  // guards the slots' use and the handlers below
int held = 0;
bool taken[sizeof Signals::numbers / sizeof Signals::numbers[0]] = {};

void RemoveThenEnd(int signal) {
  for (const Slot& slot : slots) {
    if (slot.used) unlinkat(slot.folder, slot.name, 0);
  }
  // The signal is blocked while its handler runs: with the default action back, it ends the
  // process as soon as the handler returns.
  struct sigaction fallback = {};
  fallback.sa_handler = SIG_DFL;
  sigaction(signal, &fallback, nullptr);
  raise(signal);
}

void TakeSignals() {
  const Signals& signals = TerminationSignals();
  for (int k = 0; k < signals.count; ++k) {
    struct sigaction current;
    if (sigaction(signals.numbers[k], nullptr, &current) != 0 || current.sa_handler != SIG_DFL) {
      continue;
    }
    struct sigaction removing = {};
    removing.sa_handler = RemoveThenEnd;
    sigemptyset(&removing.sa_mask);
    AddTerminationSignals(removing.sa_mask);
    taken[k] = sigaction(signals.numbers[k], &removing, nullptr) == 0;
  }
}

void GiveSignalsBack() {
  const Signals& signals = TerminationSignals();
  for (int k = 0; k < signals.count; ++k) {
    if (!taken[k]) continue;
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigaction(signals.numbers[k], &fallback, nullptr);
    taken[k] = false;
  }
}

}  // namespace

void AddTerminationSignals(sigset_t& set) {
  for (int signal : TerminationSignals()) sigaddset(&set, signal);
}

RemovedOnTermination::RemovedOnTermination(int folder, const std::string& name) {
  if (name.size() > NAME_MAX) return;
  const std::lock_guard<std::mutex> lock(holding);
  for (int k = 0; k < static_cast<int>(sizeof slots / sizeof slots[0]); ++k) {
    if (slots[k].used) continue;
    slots[k].folder = folder;
    std::memcpy(slots[k].name, name.c_str(), name.size() + 1);
    std::atomic_signal_fence(std::memory_order_release);  // whole before the handler may see it
    slots[k].used = 1;
    slot_ = k;
    if (held++ == 0) TakeSignals();
    return;
  }
}

RemovedOnTermination::~RemovedOnTermination() {
  if (slot_ < 0) return;
  const std::lock_guard<std::mutex> lock(holding);
  slots[slot_].used = 0;
  if (--held == 0) GiveSignalsBack();
}
