#pragma once

#include "campaign/hero/camera_follow.h"
#include "campaign/puzzles/puzzle_core.h"

// Sends a bullet that touches it on in its own direction, from wherever the bullet is.
class ChangeDirectActivity : public PuzzleCore {
 protected:
  void OnCreate() override;
  void CheckTriggerTarget(Object& other) override;
  virtual void OnTriggerBullet(Object& bullet) { ChangeDirection(bullet); }
  virtual void ChangeDirection(Object& bullet);
  // The bullet has flown all the way and hit nothing.
  virtual void FinishMove() {}
  void AimArrow();

 private:
  // Shows the player the direction. Optional; drawn pointing right.
  Ref<Object> tfArrow;

  FIELDS(ChangeDirectActivity, tfArrow)
};

// The hero turns it round, for this visit.
class Mirror : public ChangeDirectActivity {
 public:
  void ActiveActity() override { Flip(); }
  void Flip();

 private:
  void OnCreate() override;

  Ref<Object> tfMirror;
  float _curScaleX = 1;

  FIELDS(Mirror, tfMirror, kInspectOnly, _curScaleX)
};

// Turns a bullet into its own kind as it sends it on. One of that kind already flies straight through.
class Pillar : public ChangeDirectActivity {
 public:
  Ref<Object> tfBullet;

 private:
  void OnStart() override;
  void OnTriggerTarget() override {}
  void OnTriggerBullet(Object& bullet) override;
  void FinishMove() override { _campaignCameraFollow->BackToOriginTarget(); }

  Ref<CampaignCameraFollow> _campaignCameraFollow;

  FIELDS(Pillar, tfBullet)
};
