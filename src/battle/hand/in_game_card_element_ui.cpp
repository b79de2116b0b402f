/*
 * Draws one card and keeps its shade in step with the stamina. InitUI makes the element a listener
 * and applies the current stamina at once. Later updates pass through OnStaminaUpdate to HighLight
 * or UnHighLight, and both end in SetLit, which runs the fade.
 */
#include "battle/hand/in_game_card_element_ui.h"

#include "battle/match/gameplay.h"
#include "data/game_data.h"
#include "engine/animation/tween.h"
#include "framework/util/extentions.h"

namespace {

// The whole hand goes dark for a moment after each card played; a fade keeps that from flashing.
constexpr float kShadeSeconds = 0.25f;

}  // namespace

void InGameCardElementUI::InitUI() {
  // An element is filled many times, and listens once.
  const Ref<IStaminaHandler> stamina = Gameplay::StaminaManager();
  stamina->RemoveListener(this);
  stamina->AddListener(this);
  OnStaminaUpdate(stamina->CurStamina());
  BaseElementUI::InitUI();

  const CardData& card = *Data();
  imgIcon->SetSprite(card.icon);
  if (const RarityData* rarity = GameData::StaticData().RarityData.GetData(card.rarity)) {
    imgCardBG->SetSprite(rarity->cardBg);
  }
  tmpTitle->SetText(card.cardName);

  // Only a unit card that the player owns has a price to show; for others the label is hidden.
  const UserCard* owned = UnitCard() ? GameData::UserData().BOMilitaryCollection.GetUserCard(card.id) : nullptr;
  if (owned) tmpStamina->SetText(Extentions::ToShortStringK(owned->CostStamina()));
  tmpStamina->Owner().SetActive(owned != nullptr);
}

void InGameCardElementUI::HighLight() {
  BaseElementUI::HighLight();
  SetLit(true);
}

void InGameCardElementUI::UnHighLight() {
  BaseElementUI::UnHighLight();
  SetLit(false);
}

void InGameCardElementUI::SetLit(bool isLit) {
  // Returns when the state is unchanged, or each stamina update would restart the fade. A running
  // fade is killed first, so that two never pull the shade in opposite directions.
  if (std::exchange(isLit_, isLit) == isLit || !imgShade) return;
  Tweens::KillOf(*imgShade);
  Tweens::Fade(*imgShade, isLit ? 0 : 0.6f, kShadeSeconds).Ease(isLit ? Ease::OutQuad : Ease::InQuad);
}

void InGameCardElementUI::OnStaminaUpdate(float curStamina) {
  if (!UnitCard()) return;
  // At a cost of 3, a stamina of 2.9 leaves the card dark and 3.0 lights it.
  curStamina >= static_cast<float>(UnitCard()->costStamina) ? HighLight() : UnHighLight();
}

void InGameCardElementUI::OnPointerDown() {
  if (disableCard) return;
  Log::Info("Select Card ID :{}", Data()->id);
  Gameplay::SelectCard(Data()->id);
}
