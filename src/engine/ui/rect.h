#pragma once

#include <optional>

#include "engine/core/object.h"

ENUM(Anchor, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight);
ENUM(Axes, None, X, Y, Both);

// Where the anchor lies in a box: (0, 0) at the bottom left, (1, 1) at the top right.
inline Vec2 Fraction(Anchor anchor) { return Vec2(static_cast<int>(anchor) % 3, static_cast<int>(anchor) / 3) * 0.5f; }
// Axis 0 is x, axis 1 is y.
inline bool Includes(Axes axes, int axis) { return static_cast<int>(axes) >> axis & 1; }

// Room kept clear inside the edges of a box. In content: one number, [x, y] or [left, top, right, bottom].
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 Size() const { return {left + right, top + bottom}; }
  Bounds Shrink(const Bounds& box) const { return {box.min + Vec2(left, bottom), box.max - Vec2(right, top)}; }
};

template <>
struct FieldTypes::Traits<Insets> {
  static void Load(Insets& value, const Node& node, Object*);
  static void Copy(Insets& value, Insets& source, const Counterparts&) { value = source; }
  static FieldView Show(Insets& value);
};

// The box of an object under a canvas. It lies inside its parent's box, against the edge or corner that
// `anchor` names, and the object's own position shifts it from there:
//   Rect: {anchor: Top, size: [560, 72]}
//   Rect: {stretch: Both, margin: 8}
// An object without a Rect sits at its parent's centre and has its parent's size.
class Rect final : public Component {
 public:
  // Canvas units. A stretched axis ignores it, and takes the parent's size less the margin.
  Vec2 size{100, 100};
  Anchor anchor = Anchor::Center;
  // The point of the box that is the object's position, and that is put on the anchor. Without one the
  // object's position is the centre of the box.
  std::optional<Anchor> pivot;
  Axes stretch = Axes::None;
  Insets margin;

  // A stretched axis is as the last layout left it.
  Vec2 Size() const;
  // In the object's own coordinates.
  Bounds Box() const;
  bool Contains(Vec2 screenPoint) const;

  // The same for any object under a canvas, with a Rect or without.
  static Bounds BoxOf(const Object& object);
  static Bounds ScreenBoundsOf(const Object& object);
  // The object's Rect, or null. Faster than Get, for the walks that run every frame.
  static Rect* Of(const Object& object);

  // For layout: settles the box in a part of its parent.
  void PlaceIn(const Bounds& room, Anchor at);

 private:
  void OnEnable() override;

  Vec2 stretched_{};

  FIELDS(Rect, size, anchor, pivot, stretch, margin)
};
