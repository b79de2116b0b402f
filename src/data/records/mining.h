/*
 * Holds a saved per-minute rate for each of five resources, with one method to add to it and one
 * to read it.
 */
#pragma once

#include "data/rewards/boxes.h"
#include "data/save/prefs_key.h"
#include "data/save/saved_record.h"

struct UserMining {
  int GemMiningPerMin = 0;
  int GoldMiningPerMin = 0;
  int WoodMiningPerMin = 0;
  int StoneMiningPerMin = 0;
  // The only rate that does not start at 0.
  int TorchLightMiningPerMin = 2;
};

// The rates that the mines taken on the maps add up to.
class BOUserMining : public BaseBOUserDataSave<UserMining> {
 public:
  BOUserMining() : BaseBOUserDataSave(PrefsKey::USER_MINING_KEY) {}

  // Does nothing for a type that is not mined.
  void MiningExtend(ConsumableType type, int value);
  // The value is added to the rate, not put in its place, so each mine must be reported once.
  void MiningGoldExtend(int value) { Extend(_userData.GoldMiningPerMin, value); }
  void MiningGemExtend(int value) { Extend(_userData.GemMiningPerMin, value); }
  void MiningWoodExtend(int value) { Extend(_userData.WoodMiningPerMin, value); }
  void MiningStoneExtend(int value) { Extend(_userData.StoneMiningPerMin, value); }
  void MiningTorchLightExtend(int value) { Extend(_userData.TorchLightMiningPerMin, value); }

  int MiningGoldPerMin() const { return _userData.GoldMiningPerMin; }
  int MiningGemPerMin() const { return _userData.GemMiningPerMin; }
  int MiningWoodPerMin() const { return _userData.WoodMiningPerMin; }
  int MiningStonePerMin() const { return _userData.StoneMiningPerMin; }
  int MiningTorchLightPerMin() const { return _userData.TorchLightMiningPerMin; }

 private:
  // `rate` must refer to a field of _userData, or the new sum would not be part of the record.
  void Extend(int& rate, int value);
};
