#pragma once

#include "data/rewards/boxes.h"
#include "engine/draw/text.h"
#include "engine/ui/image.h"

// Copies of a card, as the reveal shows them.
class CampaignCardRewardElement : public Component {
 public:
  void Open(const CardBoxData& box);

 private:
  Ref<Image> imgIcon, imgBG;
  Ref<Text> tmpQuantity, tmpTitle;

  FIELDS(CampaignCardRewardElement, imgIcon, imgBG, tmpQuantity, tmpTitle)
};

// An amount of a consumable, as the reveal shows it.
class CampaignConsumableRewardElement : public Component {
 public:
  void Open(const ConsumableBoxData& box);

 private:
  Ref<Image> imgIcon;
  Ref<Text> tmpQuantity;

  FIELDS(CampaignConsumableRewardElement, imgIcon, tmpQuantity)
};

// The stage of the reveal: one box, of either kind.
class CampaignSingleReward : public Component {
 public:
  void Open(const CardBoxData& box);
  void Open(const ConsumableBoxData& box);
  // Restarts every running tween in the game.
  void RestartTweens();

 private:
  void OnDisable() override { HideElements(); }
  void Enter();
  void HideElements();

  Ref<CampaignCardRewardElement> rewardElement;
  Ref<CampaignConsumableRewardElement> rewardElementConsumable;

  FIELDS(CampaignSingleReward, rewardElement, rewardElementConsumable)
};

// One tile of a chest's contents.
class ElementChestItem : public Component {
 public:
  void Init(const AnyBox& box);

 private:
  // Only a card changes the background.
  Ref<Image> imgBg, imgIcon;
  Ref<Text> tmpQuantity;

  FIELDS(ElementChestItem, imgBg, imgIcon, tmpQuantity)
};
