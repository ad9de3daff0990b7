// SPDX-License-Identifier: MIT
// Colours: system colours read from the application's palette.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>

#include "graphics.h"

uint32_t ColorToRGB(TColor color) {
  if ((color & 0x80000000u) == 0) return color & 0xFFFFFFu;
  // Without a GUI application (korvane-maze) there is no system palette: the usual light
  // desktop colours stand in.
  QPalette::ColorRole role;
  uint32_t fallback;
  switch (color) {
    case clWindow:
      role = QPalette::Base;
      fallback = 0xFFFFFF;
      break;
    case clBtnFace:
      role = QPalette::Button;
      fallback = 0xF0F0F0;
      break;
    case clWindowText:
      role = QPalette::Text;
      fallback = 0x000000;
      break;
    default:  // no other system colour is used by the program
      return 0x000000;
  }
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return fallback;
  return QGuiApplication::palette().color(QPalette::Active, role).rgb() & 0xFFFFFFu;
}
