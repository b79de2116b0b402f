#pragma once

#include <vector>

#include "engine/core/object.h"

// A component that gives its object a surface for the pointer to land on.
class HitArea {
 public:
  // The point is in the object's own coordinates.
  virtual bool Covers(Vec2 localPoint) const = 0;

 protected:
  ~HitArea() = default;
};

// A component that can let the pointer through its object and everything below it.
class HitFilter {
 public:
  virtual bool AllowsHit(Vec2 screenPoint) const = 0;

 protected:
  ~HitFilter() = default;
};

// A component that hears of presses on its object, or on a descendant with no handler or button nearer.
// A press whose object is deactivated or destroyed ends without a call.
class PointerHandler {
 public:
  virtual void OnPointerDown() {}
  // The press is over, wherever the pointer is now, or a scroll view has taken it.
  virtual void OnPointerUp() {}
  // The pointer has left the object while still down.
  virtual void OnPointerExit() {}

 protected:
  ~PointerHandler() = default;
};

// For an overlay that has the screen to itself. It covers its box, and while it is live the game's own
// reading of Input sees no pointer.
class PointerShield final : public Component, public HitArea {
 public:
  bool Covers(Vec2 localPoint) const override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

namespace Ui {

// The topmost object that the pointer would land on, or null.
Ref<Object> HitTest(Vec2 screenPoint);
// All of them, topmost first.
std::vector<Ref<Object>> HitTestAll(Vec2 screenPoint);

// For the pointer's own point these answer as of the start of the frame, so the tap that closes a popup
// does not fall through to the world.
bool IsOverUi(Vec2 screenPoint);
bool IsPointerOverUi();

// For the loop: turns this frame's input into presses, clicks and scrolling. A press that lands on the UI
// is the UI's to its end, and the game's own reading of Input sees none of it.
void DispatchPointer();

}  // namespace Ui
