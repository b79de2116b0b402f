#pragma once

#include "engine/ui/group.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"

// A window onto a larger child, moved by dragging or the wheel. It clips, and it owns the content's
// position. Content that is anchored at the top starts there:
//   ScrollView: {content: Content}
//   children:
//     - {name: Content, Rect: {anchor: Top, stretch: X}, Column: {fit: Y}}
class ScrollView final : public Clipper, public HitArea {
 public:
  Ref<Rect> content;
  Axes axes = Axes::Y;

  // These lay the canvas out first, so they may follow the filling of the list at once.
  void ScrollToTop();
  // Brings a descendant of the content as near to the middle as the ends allow.
  void ScrollTo(const Object& item);

  bool Covers(Vec2) const override { return true; }
  void Check(Findings& findings) const override;

  // For the pointer. Distances are screen pixels.
  // Catch stops it, and is true when it was gliding so fast that the press meant nothing else.
  bool Catch();
  void Drag(Vec2 pixels);
  void Release();
  void TurnWheel(float notches);

 private:
  void OnLateUpdate() override;
  void OnDisable() override;

  // Moves the content as far as the ends allow.
  void Shift(Vec2 units);
  Vec2 ToUnits(Vec2 pixels) const;

  Vec2 velocity_{};
  bool dragging_ = false;

  FIELDS(ScrollView, content, axes)
};
