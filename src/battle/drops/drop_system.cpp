/*
 * Turns kills into loot and taps into clicks on it. At the start the table's quantities are scaled
 * to the player's chapter; from then on each kill event rolls once against the table and, on a
 * success, places a copy of templateItem where the enemy fell.
 */
#include "battle/drops/drop_system.h"

#include "data/game_data.h"
#include "engine/animation/tween.h"
#include "engine/content/findings.h"
#include "engine/input/input.h"
#include "engine/physics/trigger.h"
#include "framework/util/extentions.h"

void DropSystem::OnStart() {
  const int chapter = GameData::UserData().BOCampaignProgress.CurrChapterEasy();
  // With scaleByChapter at 0.25, chapter 2 gives a scale of 1.5, so a quantity of 10 becomes 15.
  const float scale = 1 + scaleByChapter * static_cast<float>(chapter);
  for (DropData& entry : itemsDropData) {
    entry.boxData.quantity = RoundToInt(scale * static_cast<float>(entry.boxData.quantity));
  }
}

const DropData* DropSystem::RollItem() const { return ItemAt(Random::Range(0, MaxPointDrop)); }

const DropData* DropSystem::ItemAt(int roll) const {
  const DropData* found = nullptr;
  int points = 0;
  for (const DropData& entry : itemsDropData) {
    points += entry.pointDrop;
    if (!found && roll <= points) found = &entry;
  }
  // The loop runs to the end so that points holds the full sum. With entries of 10 and 20, rolls 0
  // to 10 give the first, 11 to 29 the second, and 30 or more nothing.
  return roll < points ? found : nullptr;
}

void DropSystem::OnKillEnemy(Vec3 pos) {
  const DropData* entry = RollItem();
  if (!entry) return;
  Log::Info("{}", ToString(entry->boxData.consumable));
  Instantiate(*templateItem).Init(*entry, pos, *notice);
}

void DropSystem::Check(Findings& findings) const {
  findings.Require(templateItem && notice, Where(), "drops need a templateItem and a notice");
}

void DropSystem::OnUpdate() {
  if (!Input::PointerPressed()) return;
  const auto hits = Trigger::AllAt(Extentions::GetMouseWorldPos(Input::PointerPosition()));
  if (hits.empty()) return;
  // The newest lies on top.
  Object& tapped = hits.back()->Owner();
  Tweens::Move(tapped, Axis::Y, tapped.Position().y + 1, 0.3f);
  if (const Ref<ItemDrop> item = tapped.Get<ItemDrop>()) item->Click();
}
