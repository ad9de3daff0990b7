// SPDX-License-Identifier: MIT
#include "base/termination_cleanup.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>

namespace {

constexpr int kSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

// Read by the signal handler, so plain memory that is whole before it is marked used.
struct Slot {
  volatile sig_atomic_t used = 0;
  int folder = -1;
  char name[NAME_MAX + 1] = {};
};
Slot slots[8];

std::mutex holding;  // guards the slots' use and the handlers below
int held = 0;
bool taken[sizeof kSignals / sizeof kSignals[0]] = {};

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
  for (std::size_t k = 0; k < sizeof kSignals / sizeof kSignals[0]; ++k) {
    struct sigaction current;
    if (sigaction(kSignals[k], nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
    struct sigaction removing = {};
    removing.sa_handler = RemoveThenEnd;
    sigemptyset(&removing.sa_mask);
    for (int other : kSignals) sigaddset(&removing.sa_mask, other);
    taken[k] = sigaction(kSignals[k], &removing, nullptr) == 0;
  }
}

void GiveSignalsBack() {
  for (std::size_t k = 0; k < sizeof kSignals / sizeof kSignals[0]; ++k) {
    if (!taken[k]) continue;
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigaction(kSignals[k], &fallback, nullptr);
    taken[k] = false;
  }
}

}  // namespace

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
