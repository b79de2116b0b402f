#pragma once

#include "engine/draw/sprite_renderer.h"

// Points an arrow the way it flies: once a flight, as soon as it has gone a little way up or down the field.
class BulletArrow : public Component {
 private:
  void OnEnable() override;
  void OnLateUpdate() override;

  Vec3 originPos{};
  bool isLookTarget = false;

  FIELDS(BulletArrow, kInspectOnly, originPos, isLookTarget)
};

// A projectile travels from foot to foot. This draws it at chest height, however it turns.
class BulletSprite : public SpriteRenderer {
 public:
  void Draw(Painter& painter, const Affine& toScreen) override;
  std::optional<Bounds> Extent() const override { return std::nullopt; }

 private:
  // In art units.
  float lift = 50;

  FIELDS(BulletSprite, lift)
};
