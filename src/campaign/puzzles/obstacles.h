#pragma once

#include "campaign/objects/activity_message.h"
#include "campaign/objects/campaign_unit.h"
#include "campaign/puzzles/bullet.h"
#include "engine/navigation/nav_obstacle.h"

// Stands until a bullet of its kind hits it; any other flies past. The hero gets a hint from its message.
class UnitDestroyByCanon : public CampaignUnit, public IActivyMessage {
 public:
  void Accept() override {}

  BulletTag tagBullet = BulletTag::Bullet;

 protected:
  void OnCreate() override;

 private:
  void CheckTriggerTarget(Object& other) override;
  void OnTriggerTarget() override;

  Ref<Object> templateDestroyFx;

  FIELDS(UnitDestroyByCanon, tagBullet, templateDestroyFx)
};

// An obstacle that stays when it is hit, and can be walked on from then on.
class CampaignLake : public UnitDestroyByCanon {
 public:
  void CheckCollected() override;
  void RemoveUnitOnMap() override;

 private:
  void OnCreate() override;

  // Its looks before and after.
  Ref<Object> goFirst, goSecond;
  Ref<NavObstacle> _navMesh;

  FIELDS(CampaignLake, goFirst, goSecond, kInspectOnly, _navMesh)
};
