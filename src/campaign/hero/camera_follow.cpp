#include "campaign/hero/camera_follow.h"

#include <glm/common.hpp>

#include "campaign/hero/campaign_hero.h"
#include "engine/core/time.h"

void MyLib::CameraFollow::OnUpdate() {
  if (!target) {
    if (!isPickTarget) FindTarget();
    return;
  }
  targetPos = target->Position() + offset;
  Owner().SetPosition(glm::mix(Position(), targetPos, Clamp01(lerpSpeed * Time::Delta())));
}

void MyLib::CameraFollow::SetOffset() {
  offset = Position() - target->Position();
  if (!isOffset) offset = {0, 0, offset.z};
}

void CampaignCameraFollow::FindTarget() {
  const auto hero = FindFirst<CampaignHero>();
  if (!hero) return;
  const bool isFirstSight = !tfOriginTarget;
  target = tfOriginTarget = &hero->Owner();
  SetOffset();
  // Back from a fight he may be a whole map away from where the scene put the camera.
  if (isFirstSight) Owner().SetPosition(target->Position() + offset);
}
