/*
 * Turns arrows along their flight and draws projectiles raised above their real position.
 */
#include "battle/attacks/bullet_looks.h"

#include "engine/core/object.h"

namespace {

constexpr float kRiseBeforeTurning = 0.2f;

}  // namespace

void BulletArrow::OnEnable() {
  originPos = Position();
  isLookTarget = false;
}

void BulletArrow::OnLateUpdate() {
  if (isLookTarget) return;
  const Vec3 flown = Position() - originPos;
  // A rise of (0.3, 0.3) turns the arrow to 45 degrees.
  isLookTarget = std::abs(flown.y) > kRiseBeforeTurning;
  if (isLookTarget) Owner().SetAngle(ToDegrees(std::atan2(flown.y, flown.x)));
}

void BulletSprite::Draw(Painter& painter, const Affine& toScreen) {
  Affine lifted = toScreen;
  // The axis length is the drawing scale and ignores rotation: at scale 0.5, a lift of 50 becomes
  // 25.
  lifted.origin.y += lift * glm::length(toScreen.x);
  SpriteRenderer::Draw(painter, lifted);
}
