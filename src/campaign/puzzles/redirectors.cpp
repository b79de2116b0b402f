/*
 * Catches bullets that touch a piece and launches them again in the piece's direction; other
 * objects get the usual trigger handling. Mirror can reverse that direction, while Pillar first
 * swaps the bullet for a copy of its template.
 */
#include "campaign/puzzles/redirectors.h"

#include "engine/animation/tween.h"

void ChangeDirectActivity::OnCreate() {
  PuzzleCore::OnCreate();
  AimArrow();
}

void ChangeDirectActivity::AimArrow() {
  const Vec2 step = StepOf(_direct);
  // Right gives 0 degrees, Up 90, Left 180 and Down -90.
  if (tfArrow) tfArrow->SetAngle(ToDegrees(std::atan2(step.y, step.x)));
}

void ChangeDirectActivity::CheckTriggerTarget(Object& other) {
  if (BulletKindOf(other)) {
    OnTriggerBullet(other);
  } else {
    PuzzleCore::CheckTriggerTarget(other);
  }
}

void ChangeDirectActivity::ChangeDirection(Object& bullet) {
  Launch(bullet, [this] { FinishMove(); });
}

void Mirror::OnCreate() {
  ChangeDirectActivity::OnCreate();
  _curScaleX = tfMirror->localScale.x;
}

void Mirror::Flip() {
  constexpr float kTurnSeconds = 0.66f;
  // The target scale is kept here, not read from the object, so a flip in mid-turn still ends at
  // full size.
  _curScaleX = -_curScaleX;
  Tweens::Scale(*tfMirror, Axis::X, _curScaleX, kTurnSeconds);
  _direct = Reverse(_direct);
  AimArrow();
  Flourish();
}

void Pillar::OnStart() {
  ChangeDirectActivity::OnStart();
  _campaignCameraFollow = FindFirst<CampaignCameraFollow>();
}

void Pillar::OnTriggerBullet(Object& bullet) {
  // The copy appears where the old bullet was and may touch this pillar too; its matching tag
  // stops a second swap.
  if (bullet.tag == tfBullet->tag) return;
  Object& changed = Instantiate(*tfBullet, bullet.Position());
  _campaignCameraFollow->target = &changed;
  Tweens::Kill(bullet.Id());
  bullet.Destroy();
  ChangeDirection(changed);
}
