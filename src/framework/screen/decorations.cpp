/*
 * Three independent components that animate what is on screen: a fade set up at creation and run
 * from the start, a texture offset and a rotation.
 */
#include "framework/screen/decorations.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

void UIShowSmoothTransference::OnCreate() {
  imgs = Owner().GetAllInChildren<Image>();
  // Excluded images leave the list before the alpha is cleared, so they keep their own.
  std::erase_if(imgs, [this](const auto& img) { return std::ranges::count(_nameExceps, img->Owner().name) > 0; });
  for (const auto& img : imgs) img->color.a = 0;
}

void UIShowSmoothTransference::OnStart() {
  for (const auto& img : imgs) {
    if (img) Tweens::Fade(*img, 1, timeAnimate).Ease(easeType);
  }
}

void TextureScroller::OnUpdate() { rawImage->scroll += Vec2(speedX, speedY) * Time::Delta(); }

void RotateItem::OnSpawned() {
  if (isRandomDirect) isRotateLeft = Random::Range(0, 2) == 0;
}

void RotateItem::OnUpdate() {
  // The step ignores frame time: 10 at 60 frames a second turns 600 degrees a second.
  z += isRotateLeft ? speed : -speed;
  Owner().SetAngle(z);
}
