/*
 * Puts the contents of a reward box into icons, names and quantities, for both the reveal and the
 * chest tiles. CampaignSingleReward clears its stage through Enter, then lets the element that
 * suits the box switch itself back on.
 */
#include "lobby/rewards/reward_views.h"

#include "engine/animation/tween.h"
#include "lobby/rewards/box_looks.h"

using BoxLooks::IconOf;
using BoxLooks::ShowCard;
using BoxLooks::Times;

void CampaignCardRewardElement::Open(const CardBoxData& box) {
  Owner().SetActive(true);
  const UnitCardData* card = ShowCard(box, *imgIcon, *imgBG);
  // ShowCard can return null, and the title is then blanked so that no earlier card's name
  // remains.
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

// Must run before an element's Open: it hides both elements, so called afterwards it would hide
// the new box too.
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
    // Whatever is not a card is taken as a consumable; std::get would throw on any other kind.
    imgIcon->SetSprite(IconOf(std::get<ConsumableBoxData>(box)));
  }
  tmpQuantity->SetText(Times(QuantityOf(box)));
  Owner().SetActive(true);
}
