// SPDX-License-Identifier: MIT
// The main of the GoogleTest programs that use the window toolkit: it starts the application
// object once, offscreen unless a platform is chosen, then runs the tests.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "base/exception.h"
#include "toolkit/application.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  try {
    Application->Initialize();
  } catch (const Exception& e) {
    std::fprintf(stderr, "cannot start the application: %s\n", e.what());
    return 1;
  }
  return RUN_ALL_TESTS();
}
