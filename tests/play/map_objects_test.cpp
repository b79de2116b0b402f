#include "campaign/fog/fog_controller.h"
#include "engine/dialogue/dialogue.h"
#include "support/map_test.h"

using enum ConsumableType;

namespace {

class MapObjects : public MapTest {};
class MapHero : public MapTest {};

TEST_F(MapObjects, LootIsGrantedOnceAndSavedForItsModeAlone) {
  VisitOwn(R"(
  grid: "s.@.c..k"
  objects:
    s: {is: Sack, currency: {GOLD: 50}, cards: {Soldier_Spearman: 2}}
    c: {is: Chest, currency: {GEM: 7}}
    k: {is: Card, rewards: {Soldier_Shotgun: 1}})");
  const int gold = Count(GOLD), gems = Count(GEM);
  bot.Touch("s");
  EXPECT_TRUE(Shows("Collect 2xSoldier_Spearman,50xGOLD,"));
  bot.Touch("c");
  EXPECT_TRUE(Get("GameRewardPanel.btnClose")["shown"]);
  bot.Touch("k");

  Restart();
  Documents::Provide("Scenes/Own.yaml", "");
  EXPECT_EQ(Count(GOLD), gold + 50);
}

}  // namespace
