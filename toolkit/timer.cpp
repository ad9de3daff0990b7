// SPDX-License-Identifier: MIT
#include "timer.h"

#include <QTimer>

#include "base/exception.h"
#include "dispatch.h"

// The connection's context is the QTimer, so it ends with timer_; Update starts a new TTimer at
// once, enabled with 1000 ms.
TTimer::TTimer(TComponent* owner) : TComponent(owner), timer_(std::make_unique<QTimer>()) {
  QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { Tick(); });
  Update();
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Update();
}

void TTimer::SetInterval(int milliseconds) {
  if (milliseconds < 0)
    throw Exception("タイマーの間隔 " + std::to_string(milliseconds) + " は使えません。");
  // An unchanged interval returns before the stop below, so setting it again keeps a running
  // timer's rhythm.
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  // A new interval starts a new rhythm.
  timer_->stop();
  Update();
}

void TTimer::Update() {
  bool run = enabled_ && interval_ > 0;
  if (!run) {
    timer_->stop();
  } else if (!timer_->isActive()) {
    // A timer that is already running keeps its rhythm.
    timer_->start(interval_);
  }
}

void TTimer::Tick() {
  if (!enabled_ || interval_ <= 0 || ticking_) return;
  // Set around the handler, so a nested tick returns early.
  ticking_ = true;
  DispatchEvent(OnTimer, this);
  ticking_ = false;
}
