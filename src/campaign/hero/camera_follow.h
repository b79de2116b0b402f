#pragma once

#include "engine/core/object.h"

namespace MyLib {

// Eases its object after a target.
class CameraFollow : public Component {
 public:
  Ref<Object> Target() const { return target; }

  // The designer sets the target; it is never looked for.
  bool isPickTarget = false;
  Ref<Object> target;
  // Keeps the distance at which the target was found, rather than centring on it.
  bool isOffset = false;
  float lerpSpeed = 4;

 protected:
  // Called every frame while there is no target.
  virtual void FindTarget() {}
  void SetOffset();

  Vec3 offset{};
  Vec3 targetPos{};

 private:
  void OnUpdate() override;

  FIELDS(CameraFollow, isPickTarget, target, isOffset, lerpSpeed, kInspectOnly, offset, targetPos)
};

}  // namespace MyLib

// Follows the hero, unless a puzzle has lent it to a bullet.
class CampaignCameraFollow : public MyLib::CameraFollow {
 public:
  void ChangeTarget(Ref<Object> newTarget) { target = newTarget; }
  void BackToOriginTarget() { target = tfOriginTarget; }

 private:
  void FindTarget() override;

  Ref<Object> tfOriginTarget;

  FIELDS(CampaignCameraFollow, kInspectOnly, tfOriginTarget)
};
