/*
 * Shows the model that fits the direction, and fires a fresh bullet that holds the camera until
 * its flight completes.
 */
#include "campaign/puzzles/canon.h"

void Canon::OnCreate() {
  PuzzleCore::OnCreate();
  const Vec2 step = StepOf(_direct);
  tfCanonH->SetActive(step.x != 0);
  tfCanonV->SetActive(step.y != 0);
  // Mirrors only when scale and step disagree: scale 1 with step -1 becomes -1. For a vertical
  // direction the product is 0 and nothing changes.
  if (tfCanonH->localScale.x * step.x < 0) tfCanonH->localScale.x *= -1;
  // A vertical model with a negative x scale counts as drawn pointing up.
  if (tfCanonV->localScale.x * step.y > 0) tfCanonV->localScale.y *= -1;
}

void Canon::OnStart() {
  PuzzleCore::OnStart();
  campaignCameraFollow = FindFirst<CampaignCameraFollow>();
}

void Canon::ActiveActity() {
  Object& bullet = Instantiate(*_templateBullet, Position());
  campaignCameraFollow->target = &bullet;
  Launch(bullet, [this] { campaignCameraFollow->BackToOriginTarget(); });
}
