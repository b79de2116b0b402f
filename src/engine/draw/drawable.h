#pragma once

#include <optional>

#include "engine/core/component.h"

class Painter;

// Where a thing in the world comes in the drawing order: lower first, ties in tree order. Under a canvas
// the tree's order alone counts.
class Sorted : public Component {
 public:
  int order = 0;
  // Adds -100 times the height in the world to `order`, so that what stands lower is drawn in front.
  bool sortByHeight = false;

  FIELDS(Sorted, order, sortByHeight)
};

// Sorts its object and all below it as one; their own orders then count only among themselves.
class SortingGroup final : public Sorted {};

// Something that is seen while it is live, in the world or under a canvas alike.
class Drawable : public Sorted {
 public:
  // `toScreen` takes art units around the object (see sprite.h) to screen pixels. It is for Draw to hand
  // `color` to the painter. Drawing must not change how a run goes, since a run may have no screen.
  virtual void Draw(Painter& painter, const Affine& toScreen) = 0;
  // A box in art units that Draw stays within, if one is known: it spares what is out of sight.
  virtual std::optional<Bounds> Extent() const { return std::nullopt; }

  Color color;

  FIELDS(Drawable, color)
};
