// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

// The base of everything the toolkit hands to event handlers.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

// An event handler: called with the object that raised the event. The toolkit always calls
// handlers through the guard that shows escaping exceptions (DispatchEvent, dispatch.h).
using TNotifyEvent = std::function<void(TObject* sender)>;

// A named part of a form. The form that creates a component owns it; a control placed on a
// form takes it as its host (controls.h), so the owner is a constructor argument only.
class TComponent : public TObject {
 public:
  explicit TComponent([[maybe_unused]] TComponent* owner = nullptr) {}
  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }

 private:
  std::string name_;
};

// A rectangle whose right and bottom edges are exclusive.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const TRect&) const = default;
};

inline TRect Rect(int left, int top, int right, int bottom) {
  return TRect{left, top, right, bottom};
}
