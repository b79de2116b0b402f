#pragma once

#include "campaign/hero/camera_follow.h"
#include "campaign/puzzles/puzzle_core.h"

// Fires a bullet, which the camera follows.
class Canon : public PuzzleCore {
 public:
  void ActiveActity() override;

  Ref<Object> _templateBullet;

 private:
  void OnCreate() override;
  void OnStart() override;

  // The one is drawn pointing right, the other down.
  Ref<Object> tfCanonH, tfCanonV;
  Ref<CampaignCameraFollow> campaignCameraFollow;

  FIELDS(Canon, _templateBullet, tfCanonH, tfCanonV)
};
