// SPDX-License-Identifier: MIT
#include "base/message_dlg.h"

#include <cstdio>
#include <utility>

namespace {

int WriteToStandardError(const MessageDlgRequest& request) {
  std::fprintf(stderr, "%s\n", request.text.c_str());
  return mrOk;
}

MessageDlgPresenter& CurrentPresenter() {
  // The presenter lives in a function-local static that starts as the default, so MessageDlg and
  // SetMessageDlgPresenter share one presenter from the first call on.
  static MessageDlgPresenter presenter = WriteToStandardError;
  return presenter;
}

}  // namespace

int MessageDlg(const std::string& text, TMsgDlgType type, int buttons, int helpContext) {
  // A copy, so that a presenter may replace itself while it runs.
  MessageDlgPresenter presenter = CurrentPresenter();
  return presenter(MessageDlgRequest{text, type, buttons, helpContext});
}

MessageDlgPresenter SetMessageDlgPresenter(MessageDlgPresenter presenter) {
  // An empty presenter becomes the default before the swap, so the stored presenter is never empty
  // and MessageDlg can call it without a check.
  if (!presenter) presenter = WriteToStandardError;
  return std::exchange(CurrentPresenter(), std::move(presenter));
}
