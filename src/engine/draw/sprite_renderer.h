#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/sprite.h"

// Shows a sprite with its pivot at the object.
class SpriteRenderer : public Drawable {
 public:
  void Draw(Painter& painter, const Affine& toScreen) override;
  std::optional<Bounds> Extent() const override;

  const Sprite* sprite = nullptr;
  // Stretches it to so many art units, around its pivot; a sliced sprite keeps its rim.
  std::optional<Vec2> size;
  // Shows only this fraction, from the left: a health bar.
  float fill = 1;

  FIELDS(SpriteRenderer, sprite, size, fill)
};
