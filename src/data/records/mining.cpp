/*
 * Adds to the mining rates: MiningExtend turns a resource type into a call of that resource's own
 * method, and all five methods end in Extend, which stores the new sum.
 */
#include "data/records/mining.h"

#include "data/formulas/capped.h"

void BOUserMining::MiningExtend(ConsumableType type, int value) {
  switch (type) {
    case ConsumableType::GOLD:
      return MiningGoldExtend(value);
    case ConsumableType::GEM:
      return MiningGemExtend(value);
    case ConsumableType::WOODS:
      return MiningWoodExtend(value);
    case ConsumableType::STONE:
      return MiningStoneExtend(value);
    case ConsumableType::TORCH_LIGHT:
      return MiningTorchLightExtend(value);
    default:
      return;
  }
}

void BOUserMining::Extend(int& rate, int value) { Set(rate, CappedSum(rate, value)); }
