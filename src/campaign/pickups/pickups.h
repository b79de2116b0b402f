#pragma once

#include "campaign/objects/campaign_activity.h"

// Gives cards.
class CampaignResourceCard : public CampaignUnit {
 public:
  bool IsPushChapterProgress() const override { return true; }

 private:
  void OnTriggerTarget() override;

  std::vector<CardBoxData> rewards;

  FIELDS(CampaignResourceCard, rewards)
};

// Restores a share of the hero's health on the map.
class CampaignRegenHpItem : public CampaignUnit {
  void OnTriggerTarget() override;

  float regenHpValue = 0.33f;

  FIELDS(CampaignRegenHpItem, regenHpValue)
};

// Raises a mining rate for good. It stands until the next visit.
class CampaignMine : public CampaignActivity {
 public:
  bool IsPushChapterProgress() const override { return true; }
  void RemoveUnitOnMap() override;
  void ActiveActity() override;

 private:
  ConsumableType consumable = ConsumableType::GOLD;
  int valuePerMin = 1;

  FIELDS(CampaignMine, consumable, valuePerMin)
};
