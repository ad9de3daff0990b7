// SPDX-License-Identifier: MIT
#include "base/termination_cleanup.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/file_fixture.h"

namespace {

// In a child of the test: holds folder/held.tmp, then raises the signal.
void HoldThenRaise(const std::string& folder, int signal) {
  const struct rlimit noCore = {0, 0};
  setrlimit(RLIMIT_CORE, &noCore);  // the signals that dump a core write none
  // O_PATH gives only a handle on the directory, which RemovedOnTermination receives together with
  // a file name relative to it.
  const int fd = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  const RemovedOnTermination held(fd, "held.tmp");
  // The holder is still in scope here, so the signal arrives while it holds the file.
  raise(signal);
}

}  // namespace

// The child must die by the very signal it raised, so the cleanup removes the file and still lets
// that signal end the process. The parent then finds the folder empty.
TEST(RemovedOnTermination, EveryTerminationSignalRemovesTheFileThenEndsTheRun) {
  for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU,
                           SIGVTALRM, SIGPROF, SIGXFSZ, SIGPIPE, SIGABRT, SIGRTMIN, SIGRTMAX}) {
    SCOPED_TRACE(signal);
    const std::string folder = Folder("termination-" + std::to_string(signal));
    std::ofstream(folder + "/held.tmp") << "half";
    EXPECT_EXIT(HoldThenRaise(folder, signal), testing::KilledBySignal(signal), "");
    EXPECT_TRUE(Names(folder).empty());
  }
}

TEST(RemovedOnTermination, ASignalTheProgramIgnoresStaysIgnored) {
  const std::string folder = Folder("termination-ignored");
  std::ofstream(folder + "/held.tmp") << "half";
  EXPECT_EXIT(
      {
        signal(SIGUSR1, SIG_IGN);
        HoldThenRaise(folder, SIGUSR1);
        std::exit(7);
      },
      testing::ExitedWithCode(7), "");
  // The file survives both the ignored signal and the holder leaving scope before the exit.
  EXPECT_EQ(Names(folder), std::vector<std::string>{"held.tmp"});
}
