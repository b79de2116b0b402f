#pragma once

#include "campaign/objects/campaign_activity.h"

// An activity that starts a battle, and settles a win when its map is loaded again, in this run or a later
// one. A lost or abandoned battle changes nothing.
class CampaignUnitCombat : public CampaignActivity {
 public:
  void ActiveActity() override { LoadCombat(); }
  // LoadLevel, as this object's fight.
  void LoadCombat();
  void LoadLevel();
  void CheckLastResultCombat();
  virtual void OnCombatWin();
  virtual void ResetCampaignTemp();

  int levelId = 1;

 protected:
  void OnStart() override;

  FIELDS(CampaignUnitCombat, levelId)
};

// A fight that stays on the map. Each win pays, and lists it in the lobby for replays.
class CampaignArena : public CampaignUnitCombat {
 public:
  // Only records it.
  void RemoveUnitOnMap() override;
  void OnCombatWin() override;
  const std::vector<ConsumableBoxData>& Rewards() const { return rewards; }

 private:
  std::vector<ConsumableBoxData> rewards;

  FIELDS(CampaignArena, rewards)
};
