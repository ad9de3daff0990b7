// SPDX-License-Identifier: MIT
#include "bench/screen_session.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// A command is over when, after what it waits for, neither the awaited events nor the program's
// CPU time have moved for this long.
constexpr auto kQuiet = 150ms;
constexpr auto kPatience = 60s;
// The program counts as busy again once it has used this much CPU since it last was.
constexpr int64_t kBusyNs = 1'000'000;

// Installed as the Xlib error handler; returning 0 lets an X protocol error pass instead of ending
// the process, as Xlib's default handler would.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

// Stops a child and reaps it: SIGTERM first, then up to 200 polls 10 ms apart (about 2 s), then
// SIGKILL and a blocking wait. A pid of 0 or below means there is nothing to stop, and pid is set
// to -1 afterwards, so a repeated call does nothing.
void Stop(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 200; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      pid = -1;
      return;
    }
    std::this_thread::sleep_for(10ms);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  pid = -1;
}

// In a child just forked: its output to /dev/null, and ended when the benchmark ends, however
// that happens.
void QuietOrphan() {
  // The kernel sends this child SIGTERM when the thread that forked it exits, so Xvfb and the
  // program do not outlive a benchmark that dies.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // Only descriptors 0, 1 and 2 are replaced, so the pipe end passed to Xvfb through -displayfd
  // stays open.
  const int null = open("/dev/null", O_RDWR);
  dup2(null, 0);
  dup2(null, 1);
  dup2(null, 2);
}

// Throws when the name is no known keysym or the server's keymap has no key for it, so keycode 0
// is never sent.
KeyCode KeyOf(Display* d, const std::string& name) {
  const KeySym symbol = XStringToKeysym(name.c_str());
  const KeyCode key = symbol == NoSymbol ? 0 : XKeysymToKeycode(d, symbol);
  if (key == 0) Fail("no key " + name);
  return key;
}

}  // namespace

// Adds up the first schedstat field of each thread, its nanoseconds on a CPU. A thread whose file
// cannot be read adds nothing. Returns -1 only when the task directory cannot be opened, which
// callers take as the process being gone.
int64_t ProcessCpuNs(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = opendir(tasks.c_str());
  if (dir == nullptr) return -1;
  int64_t total = 0;
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
    int64_t ns = 0;
    if (stat >> ns) total += ns;
  }
  closedir(dir);
  return total;
}

// Holds the connection, the program's top-level window once found, the damage object on it, and
// the first event codes of DAMAGE and XFIXES, to which their event numbers are added.
struct ScreenSession::X {
  Display* display = nullptr;
  Window window = 0;
  Damage damage = 0;
  int damageEvent = 0;
  int fixesEvent = 0;
};

// Order matters: display_ must be known before the program is given DISPLAY, and the program must
// run before its window can be awaited.
ScreenSession::ScreenSession(const std::string& program, int width, int height, double scale)
    : width_(width), height_(height), scale_(scale), x_(new X) {
  try {
    StartServer();
    StartProgram(program);
    FindAndFillWindow();
  } catch (...) {
    Shutdown();
    throw;
  }
}

ScreenSession::~ScreenSession() { Shutdown(); }

void ScreenSession::Shutdown() {
  // The program is stopped first, then the connection is closed, and the server that both used
  // goes last.
  Stop(program_);
  if (x_ != nullptr && x_->display != nullptr) XCloseDisplay(x_->display);
  delete x_;
  x_ = nullptr;
  Stop(server_);
}

void ScreenSession::StartServer() {
  // Xvfb chooses a free display and writes its number to the descriptor given with -displayfd,
  // here the write end of this pipe.
  int ready[2];
  if (pipe(ready) != 0) Fail("pipe");
  server_ = fork();
  if (server_ == 0) {
    close(ready[0]);
    QuietOrphan();
    const std::string fd = std::to_string(ready[1]);
    const std::string screen = std::to_string(width_) + "x" + std::to_string(height_) + "x24";
    // Depth 24. -ac turns off access control, -nolisten tcp leaves only local connections, and
    // -noreset keeps the server from resetting when its last client leaves.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
           "tcp", "-ac", "-noreset", static_cast<char*>(nullptr));
    // Reached only when exec fails; _exit skips the atexit handlers and stdio buffers copied by
    // fork.
    _exit(127);
  }
  // With the parent's write end closed, read sees end of file if Xvfb exits without writing.
  close(ready[1]);
  if (server_ < 0) Fail("fork");
  // Xvfb writes its display number once it accepts connections.
  std::string number;
  // Each wait lasts up to 20 s. Reading stops at the newline, at end of file or on a timeout. For
  // example, "1\n" gives ":1".
  pollfd wait{ready[0], POLLIN, 0};
  char c;
  while (poll(&wait, 1, 20000) == 1 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  close(ready[0]);
  if (number.empty()) Fail("Xvfb did not start");
  display_ = ":" + number;

  XSetErrorHandler(IgnoreXErrors);
  x_->display = XOpenDisplay(display_.c_str());
  if (x_->display == nullptr) Fail("cannot open " + display_);
  int error, major, minor;
  if (!XDamageQueryExtension(x_->display, &x_->damageEvent, &error) ||
      !XFixesQueryExtension(x_->display, &x_->fixesEvent, &error) ||
      !XTestQueryExtension(x_->display, &error, &error, &major, &minor)) {
    Fail("Xvfb lacks DAMAGE, XFIXES or XTEST");
  }
  const Window root = DefaultRootWindow(x_->display);
  // SubstructureNotify on the root delivers a MapNotify for every top-level window;
  // FindAndFillWindow waits for one.
  XSelectInput(x_->display, root, SubstructureNotifyMask);
  // Each change of CLIPBOARD owner arrives as an XFixes selection event, which Copy waits for.
  XFixesSelectSelectionInput(x_->display, root, XInternAtom(x_->display, "CLIPBOARD", False),
                             XFixesSetSelectionOwnerNotifyMask);
  // Ensures both selections are in effect before the program starts, so its first map cannot go
  // unseen.
  XSync(x_->display, False);
}

void ScreenSession::StartProgram(const std::string& program) {
  program_ = fork();
  if (program_ == 0) {
    QuietOrphan();
    // The child gets Qt's xcb platform on the private display, no platform theme, no Wayland and
    // no accessibility bridge. Per-screen factors are removed, so only QT_SCALE_FACTOR sets the
    // scale.
    setenv("DISPLAY", display_.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("QT_QPA_PLATFORMTHEME");
    unsetenv("WAYLAND_DISPLAY");
    setenv("NO_AT_BRIDGE", "1", 1);
    unsetenv("QT_SCREEN_SCALE_FACTORS");
    // Only a scale of exactly 1 leaves the variable unset. Otherwise std::to_string writes six
    // decimals; 1.5 becomes "1.500000".
    if (scale_ == 1)
      unsetenv("QT_SCALE_FACTOR");
    else
      setenv("QT_SCALE_FACTOR", std::to_string(scale_).c_str(), 1);
    // The program gets no arguments, and execl does not search PATH, so program must be a path.
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  if (program_ < 0) Fail("fork");
}

// Every 10 ms, takes the first MapNotify on the root that is not override-redirect, which skips
// popups. Fails after 30 s, or once the program's /proc entry is gone.
void ScreenSession::FindAndFillWindow() {
  Display* d = x_->display;
  const auto deadline = Clock::now() + 30s;
  while (x_->window == 0) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == MapNotify && !e.xmap.override_redirect &&
          e.xmap.event == DefaultRootWindow(d)) {
        x_->window = e.xmap.window;
      }
    }
    if (x_->window != 0) break;
    if (Clock::now() > deadline || ProcessCpuNs(program_) < 0) Fail("the program showed no window");
    pollfd wait{ConnectionNumber(d), POLLIN, 0};
    poll(&wait, 1, 10);
  }
  // With raw rectangles, every damaged rectangle yields an event, and none has to be acknowledged
  // before the next one comes.
  x_->damage = XDamageCreate(d, x_->window, XDamageReportRawRectangles);
  // With no window manager, the server applies this as asked and the window covers the screen.
  XMoveResizeWindow(d, x_->window, 0, 0, static_cast<unsigned>(width_),
                    static_cast<unsigned>(height_));
  XSetInputFocus(d, x_->window, RevertToPointerRoot, CurrentTime);
  XTestFakeMotionEvent(d, 0, width_ / 2, height_ / 2, CurrentTime);
  XFlush(d);
  // Waits for the program's repaint at full size before any command is measured.
  AwaitQuiet(Until::Repaint, Clock::now());
}

CpuSample ScreenSession::Cpu() const {
  return CpuSample{ProcessCpuNs(program_), ProcessCpuNs(server_)};
}

// Control, Alt and Shift go down in that order before the key and come up in reverse after it. The
// whole sequence is flushed once.
void ScreenSession::SendKey(const std::string& name, bool control, bool alt, bool shift) {
  Display* d = x_->display;
  const KeyCode key = KeyOf(d, name);
  std::vector<KeyCode> held;
  if (control) held.push_back(XKeysymToKeycode(d, XK_Control_L));
  if (alt) held.push_back(XKeysymToKeycode(d, XK_Alt_L));
  if (shift) held.push_back(XKeysymToKeycode(d, XK_Shift_L));
  for (KeyCode k : held) XTestFakeKeyEvent(d, k, True, CurrentTime);
  XTestFakeKeyEvent(d, key, True, CurrentTime);
  XTestFakeKeyEvent(d, key, False, CurrentTime);
  for (auto k = held.rbegin(); k != held.rend(); ++k) XTestFakeKeyEvent(d, *k, False, CurrentTime);
  XFlush(d);
}

// Returns the time of the last awaited event, not the time quiet was seen. For example, with
// damage at 5, 12 and 30 ms and the last CPU rise at 40 ms, it returns near 190 ms with the value
// 30 ms.
Clock::time_point ScreenSession::AwaitQuiet(Until until, Clock::time_point since) {
  Display* d = x_->display;
  std::optional<Clock::time_point> last;
  auto lastBusy = Clock::now();
  // Only more than 1 ms of CPU since the last rise counts as busy, so small idle work does not
  // push back the end.
  int64_t busyCpu = ProcessCpuNs(program_);
  for (;;) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      const bool repaint = e.type == x_->damageEvent + XDamageNotify;
      const bool owned = e.type == x_->fixesEvent + XFixesSelectionNotify;
      if ((until == Until::Repaint && repaint) || (until == Until::ClipboardOwned && owned)) {
        last = Clock::now();
      }
    }
    const auto now = Clock::now();
    const int64_t cpu = ProcessCpuNs(program_);
    if (cpu < 0) Fail("the program ended");
    if (cpu - busyCpu > kBusyNs) {
      busyCpu = cpu;
      lastBusy = now;
    }
    // Both the awaited events and the CPU must have been still for 150 ms. Before the first
    // awaited event, quiet CPU alone never ends the wait.
    if (last && now - *last >= kQuiet && now - lastBusy >= kQuiet) return *last;
    if (!last && now - since > kPatience) Fail("the window was not repainted");
    pollfd wait{ConnectionNumber(d), POLLIN, 0};
    // Sleeps at most 1 ms, or less if events arrive, so CPU is sampled about every millisecond.
    poll(&wait, 1, 1);
  }
}

// Seconds end at the last awaited event, which leaves out the 150 ms of quiet. CPU is read after
// that quiet spell, so it includes the spell.
CommandCost ScreenSession::Measure(Clock::time_point start, const CpuSample& before, Until until) {
  const Clock::time_point last = AwaitQuiet(until, start);
  const CpuSample after = Cpu();
  CommandCost cost;
  cost.seconds = std::chrono::duration<double>(last - start).count();
  cost.programCpuSeconds = static_cast<double>(after.program - before.program) * 1e-9;
  cost.serverCpuSeconds = static_cast<double>(after.server - before.server) * 1e-9;
  return cost;
}

CommandCost ScreenSession::Key(const std::string& name, bool control, bool alt, bool shift) {
  // Discarding queued events keeps damage from earlier work from counting as this key's repaint.
  XSync(x_->display, True);  // nothing left over from before
  const CpuSample before = Cpu();
  const auto start = Clock::now();
  SendKey(name, control, alt, shift);
  return Measure(start, before, Until::Repaint);
}

// Ends after 150 ms without damage or CPU rise, repainted or not. There is no overall time limit
// while the program keeps busy.
bool ScreenSession::Probe(const std::string& name) {
  Display* d = x_->display;
  XSync(d, True);
  SendKey(name, false, false);
  bool repainted = false;
  auto lastBusy = Clock::now();
  int64_t busyCpu = ProcessCpuNs(program_);
  while (Clock::now() - lastBusy < kQuiet) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == x_->damageEvent + XDamageNotify) {
        repainted = true;
        lastBusy = Clock::now();
      }
    }
    const int64_t cpu = ProcessCpuNs(program_);
    if (cpu < 0) Fail("the program ended");
    if (cpu - busyCpu > kBusyNs) {
      busyCpu = cpu;
      lastBusy = Clock::now();
    }
    pollfd wait{ConnectionNumber(d), POLLIN, 0};
    poll(&wait, 1, 1);
  }
  return repainted;
}

CommandCost ScreenSession::Hold(const std::string& name, std::chrono::milliseconds duration) {
  Display* d = x_->display;
  XSync(d, True);
  // CPU is sampled before the press, so work during the whole hold counts, while the seconds start
  // at the release.
  const CpuSample before = Cpu();
  const KeyCode key = KeyOf(d, name);
  XTestFakeKeyEvent(d, key, True, CurrentTime);
  XFlush(d);
  std::this_thread::sleep_for(duration);
  // The repaints made while the key was down stay queued: read after the release, they count
  // as at the release, so a program that kept up costs next to nothing here.
  XTestFakeKeyEvent(d, key, False, CurrentTime);
  XFlush(d);
  return Measure(Clock::now(), before, Until::Repaint);
}

CommandCost ScreenSession::Copy() {
  XSync(x_->display, True);
  const CpuSample before = Cpu();
  const auto start = Clock::now();
  SendKey("c", true, false);
  return Measure(start, before, Until::ClipboardOwned);
}

// Only the window changes; width_ and height_ keep the screen's size.
CommandCost ScreenSession::Resize(int width, int height) {
  XSync(x_->display, True);
  const CpuSample before = Cpu();
  const auto start = Clock::now();
  XResizeWindow(x_->display, x_->window, static_cast<unsigned>(width),
                static_cast<unsigned>(height));
  XFlush(x_->display);
  return Measure(start, before, Until::Repaint);
}

std::optional<CommandCost> ScreenSession::NextTick(std::chrono::milliseconds patience) {
  XSync(x_->display, True);
  const CpuSample before = Cpu();
  const auto deadline = Clock::now() + patience;
  for (;;) {
    const auto now = Clock::now();
    // Notices a timer's work by CPU alone: more than kBusyNs / 4, which is 250000 ns, since the
    // call.
    if (ProcessCpuNs(program_) - before.program > kBusyNs / 4) {
      return Measure(now - 1ms, before, Until::Repaint);  // risen within the last poll
    }
    // Returns nothing when no rise comes before the deadline.
    if (now > deadline) return std::nullopt;
    std::this_thread::sleep_for(1ms);
  }
}

// Reads no X events while waiting for quiet CPU. The final XSync discards all of them, so the next
// command starts with an empty queue.
void ScreenSession::Settle(const std::string& name, bool control, bool alt) {
  XSync(x_->display, True);
  SendKey(name, control, alt);
  // Menu keys may repaint only the menu's own window: wait for quiet, not for a repaint.
  const auto start = Clock::now();
  auto lastBusy = start;
  int64_t busyCpu = ProcessCpuNs(program_);
  while (Clock::now() - lastBusy < kQuiet) {
    std::this_thread::sleep_for(1ms);
    const int64_t cpu = ProcessCpuNs(program_);
    if (cpu < 0) Fail("the program ended");
    if (cpu - busyCpu > kBusyNs) {
      busyCpu = cpu;
      lastBusy = Clock::now();
    }
  }
  XSync(x_->display, True);
}
