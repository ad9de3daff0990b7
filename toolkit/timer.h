// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "classes.h"

class QTimer;

// Calls OnTimer every Interval milliseconds while enabled, also while a modal dialog runs.
// Enabling a running timer changes nothing: it keeps its rhythm.
class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);
  TNotifyEvent OnTimer;
  // One tick, exactly as the timer delivers it (through the guard; nothing while the timer is
  // disabled or its interval is 0); for tests. A tick that arrives while this timer's previous
  // tick is still being handled (its handler or its error box runs a nested loop) is skipped, so
  // a failing handler cannot stack up error boxes.
  void Tick();

 private:
  void Update();
  bool enabled_ = true;
  int interval_ = 1000;
  bool ticking_ = false;
  std::unique_ptr<QTimer> timer_;
};
