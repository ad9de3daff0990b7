// SPDX-License-Identifier: MIT
#pragma once

#include <signal.h>

#include <string>

// Adds to `set` every signal that ends a process by default and may be sent to it from outside
// or by a limit: SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU,
// SIGVTALRM, SIGPROF, SIGXFSZ, SIGPIPE, SIGIO, SIGPWR, SIGSTKFLT, SIGABRT and the real-time
// signals. Not SIGKILL, which no program can catch, nor the faults of the program's own code
// (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS).
void AddTerminationSignals(sigset_t& set);

// While it lives, a file that a termination signal (those above) must not leave behind: the
// signal removes it, then ends the process as it would have. Only signals the program leaves at
// their default action are taken, and only while such a file is held; at most a few files are
// held at once (more are left to chance).
class RemovedOnTermination {
 public:
  RemovedOnTermination(int folder, const std::string& name);
  ~RemovedOnTermination();
  RemovedOnTermination(const RemovedOnTermination&) = delete;
  RemovedOnTermination& operator=(const RemovedOnTermination&) = delete;

 private:
  int slot_ = -1;
};
