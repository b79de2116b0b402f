#pragma once

#include <map>

#include "data/game_data.h"

// What the player is willing to spend, for planning on paper.
class Purse {
 public:
  // For the mines on the maps, which count towards the chests.
  static constexpr int kGoldKeptBack = 1200;

  // False, and nothing spent, when a currency falls short. Cards in a price are the caller's to count.
  bool Spend(const std::vector<AnyBox>& price) {
    std::map<ConsumableType, int> after = spent_;
    for (const AnyBox& box : price) {
      const auto* part = std::get_if<ConsumableBoxData>(&box);
      if (part && (after[part->consumable] += part->quantity) > Spendable(part->consumable)) return false;
    }
    spent_ = after;
    return true;
  }

 private:
  static int Spendable(ConsumableType type) {
    return GameData::UserData().BOConsumable.GetCount(type) - (type == ConsumableType::GOLD ? kGoldKeptBack : 0);
  }

  std::map<ConsumableType, int> spent_;
};
