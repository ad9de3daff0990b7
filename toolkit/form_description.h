// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "controls.h"
#include "graphics.h"
#include "menus.h"

// A window description as read from its resource, checked but not yet built: TForm turns it
// into a window, components and handlers. Every check that can refuse a description happens
// while reading, so a refused description builds nothing.

struct MenuItemDescription {
  std::string name;
  std::string caption;
  TShortCut shortCut = 0;
  std::string onClick;  // handler name; empty for none
  std::vector<MenuItemDescription> items;
};

enum class ComponentClass { Image, StatusBar, MainMenu, Timer, OpenPictureDialog };

struct ComponentDescription {
  ComponentClass kind = ComponentClass::Image;
  std::string className;
  std::string name;
  // Controls.
  int left = 0, top = 0, width = 0, height = 0;
  std::optional<int> anchors;  // TAnchorKind bits; the control's default when absent
  std::optional<TAlign> align;
  bool sizeGrip = true;
  // TMainMenu.
  std::vector<MenuItemDescription> items;
  // TTimer.
  bool enabled = true;
  int interval = 1000;
  std::string onTimer;
  // TOpenPictureDialog.
  std::string defaultExt;
  std::string filter;
};

struct FontDescription {
  std::string name;
  int height = 0;  // negative: character height in pixels, as stored
  TColor color = clWindowText;
  bool bold = false, italic = false, underline = false, strikeOut = false;
};

enum class FormPosition { Designed, ScreenCenter };

struct FormDescription {
  std::string resourceName;
  std::string className;
  std::string caption;
  int left = 0, top = 0;
  int clientWidth = 0, clientHeight = 0;
  int minWidth = 0, minHeight = 0;
  FormPosition position = FormPosition::Designed;
  TColor color = clBtnFace;
  std::optional<FontDescription> font;
  std::string menu;      // component name; empty for none
  std::string onResize;  // handler name; empty for none
  std::vector<ComponentDescription> components;
};

// Reads the description ":/forms/NAME". A missing resource, malformed JSON, an unknown class or
// property, a value of the wrong type or a dangling reference raise Exception naming the
// resource and the offending entry.
FormDescription ReadFormDescription(const std::string& name);

// Parses a description from its JSON text; resourceName only labels the messages.
FormDescription ParseFormDescription(const std::string& json, const std::string& resourceName);
