// SPDX-License-Identifier: MIT
#pragma once

#include <set>
#include <string>
#include <utility>

#include "base/message_dlg.h"

// Passes each message to the presenter it replaces the first time only, while it lives: a book's
// mazes repeat the model's size warnings.
class MessagesOnce {
 public:
  MessagesOnce()
      : previous_(SetMessageDlgPresenter([this](const MessageDlgRequest& request) {
          if (!shown_.insert(request.text).second) return static_cast<int>(mrOk);
          return previous_ ? previous_(request) : static_cast<int>(mrOk);
        })) {}
  ~MessagesOnce() { SetMessageDlgPresenter(std::move(previous_)); }
  MessagesOnce(const MessagesOnce&) = delete;
  MessagesOnce& operator=(const MessagesOnce&) = delete;

 private:
  MessageDlgPresenter previous_;
  std::set<std::string> shown_;
};
