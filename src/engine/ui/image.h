#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/sprite.h"
#include "engine/ui/pointer.h"

// Stretch   fills the box; a sliced sprite keeps its rim
// Contain   as large as fits inside the box, in its own shape
// Cover     as small as covers the box, in its own shape; it may stick out
// Tile      repeated at its own size
ENUM(ImageFit, Stretch, Contain, Cover, Tile);
ENUM(FillFrom, Left, Right, Bottom, Top);

// A sprite in the object's box, or without a sprite a plain colour.
//   Image: {sprite: Art/Icons/Star, fit: Contain}
class Image : public Drawable, public HitArea {
 public:
  const Sprite* sprite = nullptr;
  ImageFit fit = ImageFit::Stretch;
  FillFrom fillFrom = FillFrom::Left;
  // How far a tiled sprite is shifted, in tiles.
  Vec2 scroll{};
  bool blocksPointer = true;

  // How much of it shows, from 0 to 1. A sliced sprite shortens and keeps its round end; any other is cut.
  float Fill() const { return fill_ > 0 ? std::min(fill_, 1.f) : 0; }
  void SetFill(float fill) { fill_ = fill > 0 ? std::min(fill, 1.f) : 0; }

  // Shows a sprite, or nothing at all when it is null.
  void SetSprite(const Sprite* picture) {
    sprite = picture;
    blank_ = !picture;
  }

  void Draw(Painter& painter, const Affine& toScreen) override;
  bool Covers(Vec2 localPoint) const override;

 private:
  float fill_ = 1;
  bool blank_ = false;

  FIELDS(Image, sprite, fit, fill_, fillFrom, scroll, blocksPointer)
};
