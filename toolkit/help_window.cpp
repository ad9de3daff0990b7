// SPDX-License-Identifier: MIT
#include "help_window.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

#include <algorithm>

namespace {

// ShowHelpWindow looks for this object name among the owner's direct children to reuse one help
// window per owner; if only one of the two uses changed, each call would build a new window.
const char kHelpWindowName[] = "korvane_help";

class HelpWindow : public QMainWindow {
 public:
  // Qt::Window makes it a top-level window of its own, while the owner stays its parent and so
  // destroys it.
  explicit HelpWindow(QWidget* owner) : QMainWindow(owner, Qt::Window) {
    setObjectName(kHelpWindowName);
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(true);
    setCentralWidget(browser_);

    auto* history = addToolBar("履歴");
    history->setMovable(false);
    history->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* back = history->addAction("戻る", browser_, &QTextBrowser::backward);
    back->setObjectName("back");
    back->setShortcut(QKeySequence::Back);
    QAction* forward = history->addAction("進む", browser_, &QTextBrowser::forward);
    forward->setObjectName("forward");
    forward->setShortcut(QKeySequence::Forward);
    // Both actions start disabled. The browser's availability signals then keep them in step with
    // its history.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    // close() only hides this window. It stays a child of the owner, so the next ShowHelpWindow
    // finds it and shows it again.
    for (QKeySequence key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
      connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
    resize(600, 480);
  }

  void Show(const QString& path, const QString& fallbackTitle) {
    browser_->setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
    // Read after setSource, so the title comes from the newly loaded page. A page without one gets
    // fallbackTitle.
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? fallbackTitle : title);
    // Only a hidden window is placed, so one the user moved stays where it is when it is shown
    // again.
    if (!isVisible()) CentreOverOwner();
    show();
    raise();
    activateWindow();
  }

 private:
  void CentreOverOwner() {
    QWidget* owner = parentWidget();
    // Before its first show the window's frame is not known yet: it will be the owner's.
    QSize outer = frameGeometry().size();
    if (outer == size()) outer += owner->frameGeometry().size() - owner->geometry().size();
    QRect place(QPoint(), outer);
    place.moveCenter(owner->frameGeometry().center());
    // Over a small or half-hidden main window the help stays wholly on the owner's screen.
    if (QScreen* screen = owner->screen()) {
      const QRect area = screen->availableGeometry();
      // Clamped into the screen's available area, for example area x 0 and width 1920 with a
      // 600-wide window at x 1500: min(1500, 1320) gives 1320, and max(0, 1320) leaves it at 1320.
      place.moveLeft(
          std::max(area.x(), std::min(place.x(), area.x() + area.width() - place.width())));
      place.moveTop(
          std::max(area.y(), std::min(place.y(), area.y() + area.height() - place.height())));
    }
    move(place.topLeft());
  }

  QTextBrowser* browser_;
};

}  // namespace

void ShowHelpWindow(QWidget* owner, const QString& path, const QString& fallbackTitle) {
  // Only HelpWindow takes that name.
  auto* window = static_cast<HelpWindow*>(
      owner->findChild<QMainWindow*>(kHelpWindowName, Qt::FindDirectChildrenOnly));
  // Made on first use with the owner as parent, and kept after that.
  if (!window) window = new HelpWindow(owner);
  window->Show(path, fallbackTitle);
}
