#pragma once

#include "battle/spawning/rect_limit_spawn.h"
#include "framework/events/event_dispatcher.h"
#include "framework/util/clock_timer.h"

// Shows the spawn limit while a card is selected, and keeps it up to date with the player's troops.
class SpawnLimitRectShower : public Component, public IRectLimitSpawn {
 public:
  bool IsMapVertical() const override { return IsMapVertical_; }
  float LimitX() const override { return LimitX_; }
  float LimitY() const override { return LimitY_; }

  // The marker in use.
  Object& GetTransformLimit() const { return IsMapVertical_ ? *tfRectVertical : *tfRectHorizontal; }

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override { subscriptions.Clear(); }

  void ShowRect();
  void HideRect() { GetTransformLimit().SetActive(false); }
  // Works the limit out afresh, and gives the marker's place on it.
  Vec3 GetPosLimit();

  bool IsMapVertical_ = true;
  Ref<Object> tfRectHorizontal, tfRectVertical;
  ClockTimer timer;
  float LimitX_ = 0, LimitY_ = 0;
  Subscriptions subscriptions;

  FIELDS(SpawnLimitRectShower, IsMapVertical_, tfRectHorizontal, tfRectVertical, kInspectOnly, LimitX_, LimitY_)
};
