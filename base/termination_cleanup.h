// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// While it lives, a file that a termination signal (SIGHUP, SIGINT, SIGQUIT, SIGTERM) must not
// leave behind: the signal removes it, then ends the process as it would have. Only signals the
// program leaves at their default action are taken, and only while such a file is held; at most
// a few files are held at once (more are left to chance).
class RemovedOnTermination {
 public:
  RemovedOnTermination(int folder, const std::string& name);
  ~RemovedOnTermination();
  RemovedOnTermination(const RemovedOnTermination&) = delete;
  RemovedOnTermination& operator=(const RemovedOnTermination&) = delete;

 private:
  int slot_ = -1;
};
