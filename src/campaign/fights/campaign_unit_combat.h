#pragma once

#include "campaign/objects/campaign_activity.h"

// An activity that starts a battle, and settles its outcome when the map is loaded again. A lost or
// abandoned battle changes nothing.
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

 private:
  void OnDisable() override;
  void Pay();

  std::vector<ConsumableBoxData> rewards;
  // Won and not yet paid. A player who leaves in that second is paid without the reveal.
  std::vector<AnyBox> owed;

  FIELDS(CampaignArena, rewards)
};
