/*
 * Draws a sprite as it is, or through DrawFilled once it is stretched or only partly filled.
 */
#include "engine/draw/sprite_renderer.h"

#include "engine/draw/painter.h"

void SpriteRenderer::Draw(Painter& painter, const Affine& toScreen) {
  if (!sprite) return;
  if (!size && fill >= 1) return painter.DrawSprite(*sprite, toScreen, color);
  painter.DrawFilled(*sprite, toScreen, *Extent(), {{0, 0}, {Clamp01(fill), 1}}, color);
}

std::optional<Bounds> SpriteRenderer::Extent() const {
  if (!sprite) return Bounds{};
  // A size of 200 by 50 on a 100 by 50 sprite gives (2, 1).
  const Vec2 stretch = size ? *size / sprite->Size() : Vec2(1);
  return Bounds{sprite->Box().min * stretch, sprite->Box().max * stretch};
}
