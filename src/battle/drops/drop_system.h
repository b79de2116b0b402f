#pragma once

#include <vector>

#include "battle/drops/item_drop.h"
#include "framework/events/event_dispatcher.h"

// Rolls for loot where an enemy falls, and passes taps on the field on to it.
class DropSystem : public Component {
 public:
  // Null when nothing drops.
  const DropData* RollItem() const;
  // What a roll from 0 to below MaxPointDrop gives. An entry includes its upper bound.
  const DropData* ItemAt(int roll) const;

 private:
  void OnEnable() override { subscriptions.Add(EventID::INGAME_KILL_ENEMY, {this, &DropSystem::OnKillEnemy}); }
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override { subscriptions.Clear(); }

  void OnKillEnemy(Vec3 pos);
  void Check(Findings& findings) const override;

  // The chance of a drop is the sum of the entries' points over this.
  int MaxPointDrop = 100;
  std::vector<DropData> itemsDropData;
  // The share by which quantities grow with each chapter reached.
  float scaleByChapter = 0.25f;
  Ref<ItemDrop> templateItem;
  // The field's own, which stays under the result as the field does, unlike the game's notices.
  Ref<ToastUI> notice;
  Subscriptions subscriptions;

  FIELDS(DropSystem, MaxPointDrop, itemsDropData, scaleByChapter, templateItem, notice)
};
