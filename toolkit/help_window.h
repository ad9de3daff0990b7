// SPDX-License-Identifier: MIT
#pragma once

class QString;
class QWidget;

// The help window: the HTML help with 戻る (back) and 進む (forward) over it, closed by Esc and
// Ctrl+W. A window of its own named "korvane_help", owned by the window it belongs to, made on
// first use and kept.

// Shows the HTML file at path in the owner's help window and brings it to the front. A help
// window that is not on screen is first placed centred over the owner (kept on its screen).
void ShowHelpWindow(QWidget* owner, const QString& path, const QString& fallbackTitle);
