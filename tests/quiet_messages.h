// SPDX-License-Identifier: MIT
#pragma once

#include "base/message_dlg.h"

// While it lives, the maze model's size warnings are answered at once and shown nowhere; the
// previous presenter comes back when it ends.
class QuietMessages {
 public:
  QuietMessages()
      : previous_(SetMessageDlgPresenter([](const MessageDlgRequest&) { return mrOk; })) {}
  ~QuietMessages() { SetMessageDlgPresenter(previous_); }
  QuietMessages(const QuietMessages&) = delete;
  QuietMessages& operator=(const QuietMessages&) = delete;

 private:
  MessageDlgPresenter previous_;
};
