#include "lobby/rewards/reward_views.h"

#include "data/game_data.h"
#include "engine/animation/tween.h"
#include "framework/util/extentions.h"

namespace {

std::string Times(int quantity) { return CampaignCardRewardElement::STR_X + Extentions::ToShortString(quantity); }

const Sprite* IconOf(const ConsumableBoxData& box) {
  return GameData::StaticData().ConsumableData.GetData(box.consumable)->sprIcon;
}

// Gives the card, or null for a kind that has none.
const UnitCardData* ShowCard(const CardBoxData& box, Image& icon, Image& frame) {
  const StaticData& tables = GameData::StaticData();
  const UnitCardData* card = tables.CardData.GetData(box.cardId);
  icon.SetSprite(card ? card->icon : nullptr);
  if (card) frame.SetSprite(tables.RarityData.GetData(card->rarity)->cardBg);
  return card;
}

}  // namespace

void CampaignCardRewardElement::Open(const CardBoxData& box) {
  Owner().SetActive(true);
  const UnitCardData* card = ShowCard(box, *imgIcon, *imgBG);
  tmpTitle->SetText(card ? card->cardName : "");
  tmpQuantity->SetText(Times(box.quantity));
}

void CampaignConsumableRewardElement::Open(const ConsumableBoxData& box) {
  Owner().SetActive(true);
  imgIcon->SetSprite(IconOf(box));
  tmpQuantity->SetText(Times(box.quantity));
}

void CampaignSingleReward::Open(const CardBoxData& box) {
  Enter();
  rewardElement->Open(box);
}

void CampaignSingleReward::Open(const ConsumableBoxData& box) {
  Enter();
  rewardElementConsumable->Open(box);
}

void CampaignSingleReward::RestartTweens() { Tweens::RestartAll(); }

void CampaignSingleReward::Enter() {
  // A reveal that replaces another finds that one's box still on show.
  HideElements();
  Owner().SetActive(true);
  RestartTweens();
}

void CampaignSingleReward::HideElements() {
  if (rewardElement) rewardElement->Owner().SetActive(false);
  if (rewardElementConsumable) rewardElementConsumable->Owner().SetActive(false);
}

void ElementChestItem::Init(const AnyBox& box) {
  if (const auto* cards = std::get_if<CardBoxData>(&box)) {
    ShowCard(*cards, *imgIcon, *imgBg);
  } else {
    imgIcon->SetSprite(IconOf(std::get<ConsumableBoxData>(box)));
  }
  tmpQuantity->SetText(Times(QuantityOf(box)));
  Owner().SetActive(true);
}
