// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

// The message dialog the maze model shows its size warnings with. What shows it is chosen at
// start through a presenter: a modal box in the program, standard error in korvane-maze, a
// recorder in tests. Only what the program uses is offered: a box of the custom type (no icon)
// with an OK button, which answers OK.

enum TMsgDlgType { mtCustom = 4 };
enum TMsgDlgBtn { mbOK = 4 };
enum TModalResult { mrOk = 1 };

struct MessageDlgRequest {
  std::string text;
  TMsgDlgType type;
  int buttons;  // a set of TMsgDlgBtn bits
  int helpContext;
};

using MessageDlgPresenter = std::function<int(const MessageDlgRequest&)>;

// Shows the message and waits until it is closed; returns the presenter's modal result.
int MessageDlg(const std::string& text, TMsgDlgType type, int buttons, int helpContext);

// Replaces the presenter and returns the previous one. An empty presenter restores the default,
// which writes the text as a line to standard error and answers mrOk.
MessageDlgPresenter SetMessageDlgPresenter(MessageDlgPresenter presenter);
