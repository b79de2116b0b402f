/*
 * Card events show and hide the marker, and a timer moves it while it is visible. Each showing
 * also works out the limit that LimitX and LimitY hand out, so those keep their last value while
 * the marker is hidden.
 */
#include "battle/spawning/spawn_limit_rect_shower.h"

#include "battle/units/unit_manager.h"

namespace {

constexpr float kRefreshSeconds = 0.35f;

}  // namespace

void SpawnLimitRectShower::OnEnable() {
  subscriptions.Add(EventID::INGAME_PLAYER_SELECT_CARD, {this, &SpawnLimitRectShower::ShowRect});
  subscriptions.Add(EventID::INGAME_PLAYER_UNSELECT_CARD, {this, &SpawnLimitRectShower::HideRect});
  subscriptions.Add(EventID::INGAME_PLAYER_RELEASE_CARD, {this, &SpawnLimitRectShower::HideRect});
}

void SpawnLimitRectShower::OnStart() {
  timer = {Time::Now(), kRefreshSeconds};
  tfRectHorizontal->SetActive(false);
  tfRectVertical->SetActive(false);
}

void SpawnLimitRectShower::OnUpdate() {
  if (!timer.IsWaitEnough()) return;
  timer.SetTimeCurrent();
  if (GetTransformLimit().IsActiveSelf()) ShowRect();
}

void SpawnLimitRectShower::ShowRect() {
  GetTransformLimit().SetPosition(GetPosLimit());
  GetTransformLimit().SetActive(true);
}

Vec3 SpawnLimitRectShower::GetPosLimit() {
  IUnitFinder& unitFinder = UnitManager::Instance();
  Vec3 position = GetTransformLimit().Position();
  if (IsMapVertical_) {
    // Only the axis in use is moved and stored; the marker's other coordinates stay as they were.
    position.y = LimitY_ = unitFinder.GetLimitSpawnRectY(false);
  } else {
    position.x = LimitX_ = unitFinder.GetLimitSpawnRectX(false);
  }
  return position;
}
