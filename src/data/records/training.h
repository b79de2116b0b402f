/*
 * Keeps one saved level that starts at 1 and climbs a step at a time until the cap.
 */
#pragma once

#include "data/save/prefs_key.h"
#include "data/save/saved_record.h"

struct MilitaryTrainingStadium {
  int MilitaryBonusLevel = 1;
};

// The training level, which raises the stats of every unit card.
class BOMilitaryTrainingStadium : public BaseBOUserDataSave<MilitaryTrainingStadium> {
 public:
  // Loading clamps a saved level to 1 through this number, so lowering it also cuts the level of
  // players already above it.
  static constexpr int maxBonusLv = 100;

  BOMilitaryTrainingStadium() : BaseBOUserDataSave(PrefsKey::USER_MILITARY_TRANING_KEY) {}

  int MilitaryBonusLevel() const { return _userData.MilitaryBonusLevel; }
  bool IsMaxBonusLevel() const { return MilitaryBonusLevel() >= maxBonusLv; }
  void UpLevelBonus() {
    if (!IsMaxBonusLevel()) Set(_userData.MilitaryBonusLevel, MilitaryBonusLevel() + 1);
  }
};
