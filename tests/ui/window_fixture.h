// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/random_source.h"
#include "toolkit/application.h"
#include "toolkit/dialogs.h"
#include "toolkit/help.h"
#include "ui/korvane.h"

using Codes = std::vector<std::vector<int>>;

inline Codes CodesOf(const quarn& maze) {
  Codes rows(maze.height, std::vector<int>(maze.width));
  for (int y = 0; y < maze.height; ++y)
    for (int x = 0; x < maze.width; ++x) rows[y][x] = maze.Get(x, y);
  return rows;
}

// The main window offscreen, from the program's start state of the random source, with its
// modal boxes, file dialog and help engine answered by the test. Each test file derives a
// fixture named for its subject, so that `ctest -R '^CommandsTest\.'` picks one subject.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->SetTitle("迷路");
    ResetRandomSource();
    previousBox_ = SetModalBoxPresenter([this](const ModalBox& box) {
      boxes.push_back(box);
      if (onBox) onBox(box);
    });
    previousDialog_ = SetFileDialogPresenter([this](const FileDialogRequest& request) {
      dialogRequests.push_back(request);
      return chosenFile;
    });
    previousHelp_ = SetHelpEngine([this](const std::string& file, int command, int data) {
      helpRequests.push_back({file, command, data});
      return true;
    });
  }

  void TearDown() override {
    window.reset();
    SetModalBoxPresenter(previousBox_);
    SetFileDialogPresenter(previousDialog_);
    SetHelpEngine(previousHelp_);
  }

  // Creates and shows the window at the design size; the first resize makes the first maze.
  void Open() {
    window = std::make_unique<TKorvane>(Application);
    window->Show();
    Application->ProcessMessages();
  }

  void Resize(int clientWidth, int clientHeight) {
    window->SetClientSize(clientWidth, clientHeight);
    Application->ProcessMessages();
  }

  void Choose(const std::string& item) {
    window->MainMenu1->Find(item)->Click();
    Application->ProcessMessages();
  }

  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : boxes) texts.push_back(box.text);
    return texts;
  }

  const quarn& Maze() const { return *window->Maze(); }

  struct HelpRequest {
    std::string file;
    int command;
    int data;
  };

  std::unique_ptr<TKorvane> window;
  std::vector<ModalBox> boxes;
  std::function<void(const ModalBox&)> onBox;
  std::optional<std::string> chosenFile;
  std::vector<FileDialogRequest> dialogRequests;
  std::vector<HelpRequest> helpRequests;

 private:
  ModalBoxPresenter previousBox_;
  FileDialogPresenter previousDialog_;
  HelpEngine previousHelp_;
};
