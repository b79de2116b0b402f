#pragma once

#include <span>

#include "engine/ui/rect.h"

// Arranges the active children that have a Rect, in their order; their own anchors no longer count.
// A child's position still shifts it from its place, and its margin is room kept around it.
class Layout : public Component {
 public:
  Insets padding;
  // Where the children go, as a block, when they leave room.
  Anchor align = Anchor::Center;
  // The axes on which the object's own Rect takes the size of what it holds.
  Axes fit = Axes::None;

  // The room that the children need, padding left out. `width` is what there is.
  virtual Vec2 Measure(std::span<Rect* const> items, float width) const = 0;
  virtual void Arrange(std::span<Rect* const> items, const Bounds& room) const = 0;

  FIELDS(Layout, padding, align, fit)
};

// One line of children. Those that stretch along the line share the room that the others leave.
class LineLayout : public Layout {
 public:
  float spacing = 0;

  Vec2 Measure(std::span<Rect* const> items, float width) const override;
  void Arrange(std::span<Rect* const> items, const Bounds& room) const override;

 protected:
  explicit LineLayout(int axis) : axis_(axis) {}

 private:
  int axis_;

  FIELDS(LineLayout, spacing)
};

// Left to right.
class Row final : public LineLayout {
 public:
  Row() : LineLayout(0) {}
};

// Top to bottom.
class Column final : public LineLayout {
 public:
  Column() : LineLayout(1) {}
};

// Equal cells, in reading order. A child sits in the middle of its cell, or fills it if it stretches.
class Grid final : public Layout {
 public:
  Vec2 cell{100, 100};
  Vec2 spacing{};
  // 0 for as many as there is room for.
  int columns = 0;
  // Centres a row that is not full.
  bool centerLastRow = false;

  Vec2 Measure(std::span<Rect* const> items, float width) const override;
  void Arrange(std::span<Rect* const> items, const Bounds& room) const override;

 private:
  int ColumnsIn(float width) const;

  FIELDS(Grid, cell, spacing, columns, centerLastRow)
};

// Settles the boxes below an object whose own box is known.
void LayOutChildren(const Object& parent, const Bounds& box, Inactive inactive);

// Keeps an object out of its parent's layout, so that it follows its own anchor.
class IgnoreLayout final : public Component {};

// Sizes the object's Rect to its Text. The width stops at `maxWidth`, where the words wrap, and
// gives way when its row is short of room.
class FitText final : public Component {
 public:
  Axes axes = Axes::X;
  float maxWidth = kInfinity;

  // The room that the words want, given the width of the Rect.
  Vec2 Measure(float width);

 private:
  // Setting words is too slow to repeat every frame.
  struct Asked {
    std::string words;
    float size = 0, width = 0;
    bool operator==(const Asked&) const = default;
  };
  std::optional<Asked> asked_;
  Vec2 measured_{};

  FIELDS(FitText, axes, maxWidth)
};
