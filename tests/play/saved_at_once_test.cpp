#include "lobby/idle/game_afk_manager.h"
#include "support/lobby_test.h"

namespace {

// What the player is shown as earned, bought or levelled is on the disk when a kill comes a moment later, though the
// timed save is held off. A map fight's result and credit are tried in map_fights_test.cpp.
class SavedAtOnce : public LobbyTest {
 protected:
  void KillSoonAfter() {
    RunFor(0.3);
    Kill();
    Restart();
    Frames(2);
  }
};

TEST_F(SavedAtOnce, AClaimAPurchaseOrALevelOutlivesAKillAMomentLater) {
  using enum ConsumableType;
  const struct {
    const char* moment;
    Action open;
    std::string button;
    // What it changes, which the kill must not take back.
    std::function<std::vector<int>()> outcome;
  } cases[] = {
      {"an idle claim", [this] { Tap("HomeScene.btnAFK"), RunFor(0.6); }, "AFKViewPanel.btnClaim",
       [] {
         return std::vector{Count(GOLD), GameAFKManager::Instance().IsFirstCollect() ? 1 : 0};
       }},
      {"a hero's level at the altar", [this] { TapTab(Tab::Hero); }, "AltarHeroUI._btnAttackLevelup",
       [] {
         return std::vector{Records().BOHeroAltar.LevelAttack(), Count(MEDAL)};
       }},
      {"a chest from the shop", [this] { RunFor(0.5), TapTab(Tab::Shop), RunFor(0.5); }, "ShopChest.btnBuy",
       [] {
         return std::vector{Copies(), Count(GEM), Count(GOLD)};
       }},
  };
  for (const auto& moment : cases) {
    SCOPED_TRACE(moment.moment);
    StartInLobby();
    Set("GameSaver.timeInterval", 100'000);
    moment.open();
    const std::vector<int> before = moment.outcome();
    Tap(moment.button);
    const std::vector<int> earned = moment.outcome();
    ASSERT_NE(earned, before);
    KillSoonAfter();
    EXPECT_EQ(moment.outcome(), earned);
    Quit();
  }
}

}  // namespace
