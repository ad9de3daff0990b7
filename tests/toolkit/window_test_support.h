// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/dialogs.h"
#include "toolkit/forms.h"

// A form from a test description; its handlers record what reached them.
class TestForm : public TForm {
 public:
  explicit TestForm(TComponent* owner, const std::string& description = "TWINDOW")
      : TForm(owner, description, Handlers(this)) {}

  struct Resize {
    int clientWidth, clientHeight;
    TRect board, statusBar;  // as fitted when OnResize arrived; empty without those controls
  };
  std::vector<Resize> resizes;
  std::vector<std::string> clicks;  // names of the menu items whose OnClick ran
  int ticks = 0;
  int resizeDepth = 0, deepestResize = 0;

  // Extra work done inside the handlers, set by a test.
  std::function<void(TObject*)> onClick;
  std::function<void()> onResize;
  std::function<void()> onTick;

  static TRect Bounds(const TControl* control) {
    return Rect(control->Left(), control->Top(), control->Left() + control->Width(),
                control->Top() + control->Height());
  }

 private:
  // Static: the table is made before the form exists; its functions run only later.
  static TEventTable Handlers(TestForm* self) {
    return {{"Record",
             [self](TObject* sender) {
               self->clicks.push_back(dynamic_cast<TComponent*>(sender)->Name());
               if (self->onClick) self->onClick(sender);
             }},
            {"Resized",
             [self](TObject*) {
               Resize r{self->ClientWidth(), self->ClientHeight(), {}, {}};
               if (auto* board = dynamic_cast<TControl*>(self->FindComponent("Board")))
                 r.board = Bounds(board);
               if (auto* bar = dynamic_cast<TControl*>(self->FindComponent("StatusBar1")))
                 r.statusBar = Bounds(bar);
               self->resizes.push_back(r);
               ++self->resizeDepth;
               self->deepestResize = std::max(self->deepestResize, self->resizeDepth);
               if (self->onResize) self->onResize();
               --self->resizeDepth;
             }},
            {"Ticked", [self](TObject*) {
               ++self->ticks;
               if (self->onTick) self->onTick();
             }}};
  }
};

// The application's main form: the first form made with CreateForm, made here when no test has
// made it yet (it lives until the program ends).
inline TestForm* MainTestForm() {
  if (!Application->MainForm()) {
    TestForm* form = nullptr;
    Application->CreateForm(form);
  }
  return dynamic_cast<TestForm*>(Application->MainForm());
}

// The base of the window tests' fixtures: answers modal boxes and the file dialog, recording
// what was asked; puts the real presenters back afterwards.
class ModalAnswers : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->SetTitle("迷路");
    previousBox_ = SetModalBoxPresenter([this](const ModalBox& box) {
      boxes.push_back(box);
      modalSeen.push_back(ModalRunning());
      if (onBox) onBox(box);
    });
    previousDialog_ = SetFileDialogPresenter([this](const FileDialogRequest& request) {
      dialogRequests.push_back(request);
      modalSeen.push_back(ModalRunning());
      return chosenFile;
    });
  }

  void TearDown() override {
    SetModalBoxPresenter(previousBox_);
    SetFileDialogPresenter(previousDialog_);
  }

  std::vector<ModalBox> boxes;
  std::vector<bool> modalSeen;  // ModalRunning() as each presenter saw it
  std::function<void(const ModalBox&)> onBox;
  std::optional<std::string> chosenFile;
  std::vector<FileDialogRequest> dialogRequests;

 private:
  ModalBoxPresenter previousBox_;
  FileDialogPresenter previousDialog_;
};

// The base of fixtures that need a shown test form, its first OnResize already delivered.
class ShownForm : public ModalAnswers {
 protected:
  void SetUp() override {
    ModalAnswers::SetUp();
    form = std::make_unique<TestForm>(Application);
    form->Show();
    Application->ProcessMessages();
  }
  void TearDown() override {
    form.reset();
    ModalAnswers::TearDown();
  }
  void Resize(int width, int height) {
    form->SetClientSize(width, height);
    Application->ProcessMessages();
  }
  std::unique_ptr<TestForm> form;
};
