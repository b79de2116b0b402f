/*
 * Lets the right kind of bullet clear an obstacle. The hit goes from CheckTriggerTarget to the
 * virtual RemoveUnitOnMap, which the lake overrides to become passable instead.
 */
#include "campaign/puzzles/obstacles.h"

#include "engine/animation/tween.h"

void UnitDestroyByCanon::OnCreate() {
  CampaignUnit::OnCreate();
  TakeMessageOf(Owner());
}

void UnitDestroyByCanon::CheckTriggerTarget(Object& other) {
  if (BulletKindOf(other) != tagBullet) return CampaignUnit::CheckTriggerTarget(other);
  if (templateDestroyFx) Instantiate(*templateDestroyFx, Position());
  // Launch gives the flight the bullet's id, so this halts it before its object goes.
  Tweens::Pause(other.Id());
  other.Destroy();
  RemoveUnitOnMap();
}

void UnitDestroyByCanon::OnTriggerTarget() {
  if (_CampaignMessage) _CampaignMessage->OpenMess("", false);
}

void CampaignLake::OnCreate() {
  UnitDestroyByCanon::OnCreate();
  _navMesh = Owner().Get<NavObstacle>();
}

// Looks, collider and navigation all follow from IsTaken, so RemoveUnitOnMap has to save before it
// calls this.
void CampaignLake::CheckCollected() {
  const bool isPassable = IsTaken();
  goFirst->SetActive(!isPassable);
  goSecond->SetActive(isPassable);
  _collider->SetEnabled(!isPassable);
  _navMesh->SetEnabled(!isPassable);
}

void CampaignLake::RemoveUnitOnMap() {
  isActive = false;
  SaveAsTaken();
  CheckCollected();
  Flourish();
}
