#pragma once

#include "campaign/objects/campaign_unit.h"
#include "data/rewards/boxes.h"

// Gives cards and currencies, and shows them in the first of three ways that is switched on.
class CampaignLootBox : public CampaignUnit {
 public:
  static constexpr const char* STR_X = "x";
  static constexpr const char* STR_1 = ",";

  bool IsPushChapterProgress() const override { return true; }
  RewardData Contents() const { return {_cards, _currency}; }
  void Check(Findings& findings) const override;

  // As a chest to claim, doubled for a video. Until it is claimed the box is not saved as taken.
  bool isShowPopupPreview = false;
  // In the reward panel. The hero stops only for a box that has this set.
  bool isShowUI = false;
  bool isShowToast = false;

 private:
  void OnTriggerTarget() override;
  void OfferChest(const std::vector<AnyBox>& boxes);
  // "2xSoldier_Spearman,50xGOLD,"
  std::string ItemText() const;

  std::vector<ConsumableBoxData> _currency;
  std::vector<CardBoxData> _cards;

  FIELDS(CampaignLootBox, _currency, _cards, isShowPopupPreview, isShowUI, isShowToast)
};
