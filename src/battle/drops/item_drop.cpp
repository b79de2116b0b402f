#include "battle/drops/item_drop.h"

#include "battle/match/campaign_mode.h"
#include "data/config/dynamic_value.h"
#include "data/game_data.h"
#include "data/save/game_saver.h"
#include "engine/animation/tween.h"
#include "framework/util/extentions.h"

namespace {

Vec3 RandomPointOfUnitDisc() {
  const float angle = ToRadians(Random::Range(0.f, 360.f));
  return Vec3(std::cos(angle), std::sin(angle), 0) * std::sqrt(Random::Value());
}

}  // namespace

void ItemDrop::Init(const DropData& dropData, Vec3 pos, ToastUI& notice) {
  _dropData = dropData;
  notice_ = &notice;
  isClicked = false;
  Owner().SetPosition(pos);
  const ConsumableData* look = GameData::StaticData().ConsumableData.GetData(dropData.boxData.consumable);
  iconRenderer->sprite = look ? look->sprIcon : nullptr;
  tmp->SetText(STR_X + Extentions::ToShortString(dropData.boxData.quantity));
  Grant();

  Tweens::Jump(Owner(), pos + RandomPointOfUnitDisc(), 1, 2, droppingTime);
  After(droppingTime, [this] {
    if (DynamicValue::Get().AutoActiveCombatCount > 0) Click();
  });
  After(lifeTime, [this] { FadeAway(); });
}

void ItemDrop::Grant() const {
  GameData::UserData().BOConsumable.Add(_dropData.boxData);
  // During the fight loot waits for the timed save. Once it is over the win is saved, and loot that still falls
  // behind the result is counted before the player's eyes: it must not wait.
  if (CampaignMode::Instance().IsFinished()) GameSaver::SaveAtEndOfFrame();
}

void ItemDrop::FadeAway() {
  constexpr float kSeconds = 0.667f;
  Tweens::Fade(*tmp, 0, kSeconds);
  Tweens::Fade(*iconRenderer, 0, kSeconds).OnComplete(this, [this] { Owner().SetActive(false); });
}

void ItemDrop::Click() {
  if (std::exchange(isClicked, true)) return;
  Tweens::Move(Owner(), Axis::Y, Position().y + 1, 0.35f).OnComplete(this, [this] { Owner().SetActive(false); });

  const bool isTriple = Random::Range(0, 10) == 0;
  Grant();
  if (isTriple) Grant();
  notice_->Show(isTriple ? STR_Reward_3 : STR_Reward_2, true);
}
