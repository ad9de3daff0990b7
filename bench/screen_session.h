// SPDX-License-Identifier: MIT
#pragma once

// The real program on a real X server, as the user meets it: a private Xvfb of a given size, the
// program on the xcb platform with its window filling the screen, keys sent through XTest, and
// the moment the server holds the new picture seen through XDamage.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

using Clock = std::chrono::steady_clock;

// CPU time of every thread of a process so far, in nanoseconds (the scheduler's own account in
// /proc/PID/task/*/schedstat: exact, where /proc/PID/stat counts 10 ms ticks); -1 when gone.
int64_t ProcessCpuNs(pid_t pid);

struct CpuSample {
  int64_t program = 0;  // ns
  int64_t server = 0;   // ns
};

// What one command cost: from the key (or the first sign of work) to the last picture the server
// drew for it, and the CPU time of the program and of the server meanwhile.
struct CommandCost {
  double seconds = 0;
  double programCpuSeconds = 0;
  double serverCpuSeconds = 0;
};

class ScreenSession {
 public:
  // Starts Xvfb at width x height x 24 and the program, and fills the screen with its window.
  // A scale other than 1 runs the program as on a screen of that scale (QT_SCALE_FACTOR).
  // Throws std::runtime_error when any of it fails.
  ScreenSession(const std::string& program, int width, int height, double scale = 1);
  ~ScreenSession();
  ScreenSession(const ScreenSession&) = delete;
  ScreenSession& operator=(const ScreenSession&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Presses and releases a key given as an X key name ("F2", "c"), with Control, Alt or Shift
  // held when asked; the cost runs until the window's last repaint for it.
  CommandCost Key(const std::string& name, bool control = false, bool alt = false,
                  bool shift = false);
  // Presses and releases a key, unmeasured, and waits until the program is idle; true when the
  // window repainted for it.
  bool Probe(const std::string& name);
  // Holds a key down for a while, the server repeating it, then lets go; the cost runs from the
  // release to the last repaint after it: the work that was still queued behind the screen. The
  // CPU counts from the press.
  CommandCost Hold(const std::string& name, std::chrono::milliseconds duration);
  // Ctrl+C: the cost runs until the program owns the clipboard (nothing is repainted).
  CommandCost Copy();
  // Resizes the window (no window manager: the request is granted as made).
  CommandCost Resize(int width, int height);
  // Waits for the next repaint that comes without a key (a timer tick); the cost runs from the
  // first rise of the program's CPU time, polled each millisecond, to the last repaint. Nothing
  // when the program stays idle for patience.
  std::optional<CommandCost> NextTick(std::chrono::milliseconds patience);
  // Sends keys and waits, unmeasured, until the window has repainted and the program is idle.
  void Settle(const std::string& name, bool control = false, bool alt = false);

 private:
  struct X;
  enum class Until { Repaint, ClipboardOwned };
  void Shutdown();
  void StartServer();
  void StartProgram(const std::string& program);
  void FindAndFillWindow();
  void SendKey(const std::string& name, bool control, bool alt, bool shift = false);
  CpuSample Cpu() const;
  // Reads events until the awaited one has come and then neither events nor the program's CPU
  // have moved for a quiet spell; the time of the last awaited event.
  Clock::time_point AwaitQuiet(Until until, Clock::time_point since);
  CommandCost Measure(Clock::time_point start, const CpuSample& before, Until until);

  int width_, height_;
  double scale_;
  pid_t server_ = -1;
  pid_t program_ = -1;
  std::string display_;
  X* x_ = nullptr;
};
