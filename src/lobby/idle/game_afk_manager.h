#pragma once

#include "data/rewards/boxes.h"
#include "lobby/idle/afk_manager_base.h"

struct GameAFKRewardData : AFKRewardData, IBaseDataObject {
  GameAFKRewardData Clone() const { return *this; }

  // What an hour pays, before the bonus.
  ConsumableBoxData consumableBox;

  FIELDS(GameAFKRewardData, id, consumableBox)
};

// Idle rewards that grow with the campaign: the reward level is the next easy chapter. It lasts the whole run.
class GameAFKManager : public AFKManagerBase<GameAFKRewardData> {
 public:
  int GetRewardLevel() const override;
  bool IsEnableAfk() const override;
  // Only whole minutes count.
  std::vector<GameAFKRewardData> GetRewardByTime(int timeSeconds) const override;
  // Straight into the wallet, without a reveal.
  void AddReward(int timeMinute) override;

  void Check(Findings& findings) const override;

 private:
  void OnCreate() override { Owner().KeepAcrossScenes(); }

  float percentBonusPerLevel = 0.25f;

  FIELDS(GameAFKManager, percentBonusPerLevel)
};
