/*
 * Plays the legend tower through its popup in the lobby, over two small floors supplied as a
 * document. A test first arrives with a chosen number of floors beaten and claimed, which decides
 * whether the popup offers a battle, a chest or the summit. It then presses buttons by field name
 * and reads back what is shown, the stones gained and the records. Gains are measured against the
 * stone count taken on arrival.
 */
#include "engine/content/documents.h"
#include "harness/battle_bot.h"
#include "lobby/tower/legend_tower_popup.h"
#include "support/lobby_test.h"

using enum ConsumableType;

namespace {

// Two floors, whose guardians fall at the first blow.
constexpr char kFloors[] = R"(
- name: floor-1
  LegendTowerFloorData:
    id: 1
    rewards: [{consumable: STONE, quantity: 7}, {consumable: WOODS, quantity: 1200}]
    battleData: {bossSpawnData: {bossId: M_CACTUS, percentBonusHp: -90}}
- name: floor-2
  LegendTowerFloorData:
    id: 2
    rewards: [{consumable: STONE, quantity: 30}]
    battleData: {bossSpawnData: {bossId: M_BANSHEE, percentBonusHp: -90}}
)";

class Tower : public LobbyTest {
 protected:
  // A floor that is beaten but not claimed has its chest waiting: (1, 0) opens on the chest of
  // floor 1, (0, 0) on its guardian, and (2, 1) on the chest of floor 2. Each call counts the
  // stones again, so a later gain is measured from the latest arrival.
  void Arrive(int beaten, int claimed) {
    save.funds = 0;
    StartInLobby(
        [=] {
          Records().BOProfile.CompleteLegendTowerLevel(beaten);
          Records().BOProfile.ClaimRewardLegendTowerLevel(claimed);
        },
        [] { Documents::Provide("Data/ScripableObject/LegendTower/floors.yaml", kFloors); });
    stone = Count(STONE);
  }

  void OpenTower() {
    RunFor(0.5);
    Press("HomeScene.btnLegendTower");
  }

  void Press(const std::string& button) {
    Tap(button);
    RunFor(0.6);
  }

  void ClaimPlainly() {
    Press("LegendTowerPopup.btnClaim");
    RunFor(3);
    Press("PreviewChest.btnClaim");
    RunFor(0.6);
  }

  // A field that reads as null counts as not shown, so a false result does not prove that the
  // object exists.
  bool Has(const std::string& field) const {
    const Json target = Get("LegendTowerPopup." + field);
    return !target.is_null() && target["shown"].get<bool>();
  }

  double BackgroundHeight() const { return Get("LegendTowerPopup.bgFloor")["position"][1].get<double>(); }

  int stone = 0;
};

TEST_F(Tower, AnUnbeatenFloorShowsItsGuardianEnemiesAndRewards) {
  Arrive(0, 0);
  OpenTower();
  EXPECT_TRUE(Shows("FLOOR 1"));
  for (const char* shown : {"_tfHero", "_tfBoss", "_tfBoss2", "btnBattle"}) EXPECT_TRUE(Has(shown)) << shown;
  for (const char* hidden : {"btnClaim", "goChestReward", "goRewardPanel"}) EXPECT_FALSE(Has(hidden)) << hidden;
  EXPECT_EQ(Get("UIScaler._curScaleType"), "Heigh");

  Press("LegendTowerPopup.btnOpenRewardPanel");
  EXPECT_TRUE(Shows("1,200"));
  Press("LegendTowerPopup.btnCloseRewardPanel");
  EXPECT_FALSE(Shows("1,200"));

  Press("LegendTowerPopup.btnInfo");
  EXPECT_TRUE(Shows("Thornling"));
  Press("PreviewEnemyPopup.btnClose");

  Press("LegendTowerPopup.btnClose");
  EXPECT_FALSE(Has("goMain"));
  EXPECT_EQ(Get("UIScaler._curScaleType"), "Width");
}

TEST_F(Tower, TheTutorialLeadsToAWinAndTheWinToAChest) {
  // The tutorial must not count as done at the outset, or the check for its completion below would
  // prove nothing.
  std::erase(save.tutorialsDone, TutorialType::OPEN_TOWER_LEGEND);
  Arrive(0, 0);
  ASSERT_TRUE(TutorialController::Instance().Begin(TutorialType::OPEN_TOWER_LEGEND));
  ASSERT_TRUE(WaitForText("Next"));
  RunFor(0.5);
  TapText("Next");
  RunFor(0.5);
  // A button outside the tutorial's path must not move it on, so the step is still 1 afterwards.
  Press("HomeScene.btnDailyQuest");
  EXPECT_EQ(TutorialController::Instance().CurrentStep(), 1);
  OpenTower();
  RunFor(0.5);
  // The tutorial must keep the popup open here, because the next press needs its battle button.
  Press("LegendTowerPopup.btnClose");
  Press("LegendTowerPopup.btnBattle");
  EXPECT_TRUE(TutorialController::Instance().IsCompleted(TutorialType::OPEN_TOWER_LEGEND));

  ASSERT_TRUE(WaitForScene("GameplayModeNormal"));
  EXPECT_TRUE(DynamicValue::Get().IsLegendTower);
  ASSERT_TRUE(BattleBot(*this).PlayToTheEnd());
  ASSERT_TRUE(WaitForText("OK"));
  RunFor(0.5);
  TapText("OK");
  ASSERT_TRUE(WaitForScene("HomeScene"));
  RunFor(3);
  EXPECT_TRUE(Shows("FLOOR 1"));
  for (const char* shown : {"btnClaim", "goChestReward"}) EXPECT_TRUE(Has(shown)) << shown;
  for (const char* hidden : {"btnBattle", "_tfBoss"}) EXPECT_FALSE(Has(hidden)) << hidden;
  EXPECT_EQ(Get("LegendTowerPopup.spineDoor.clip"), LegendTowerPopup::STR_Door_Open);
  EXPECT_EQ(Get("LegendTowerPopup.spineChest.clip"), LegendTowerPopup::STR_ChestIdle);
}

TEST_F(Tower, ADoubledClaimPaysTwiceAndClimbsToTheNextBattle) {
  Arrive(1, 0);
  OpenTower();
  const double height = BackgroundHeight();
  Press("LegendTowerPopup.btnClaim");
  Tap("PreviewChest.btnClaimX2");
  WatchVideo();
  // The floor is hidden while the view climbs. Tap was used above instead of Press, whose extra
  // 0.6 seconds would use up part of the climb.
  EXPECT_FALSE(Has("goMainFloor"));
  RunFor(1.1);
  // Floor 1 gives 7 stones, and the doubled claim makes that 14.
  EXPECT_EQ(Count(STONE), stone + 14);
  EXPECT_NEAR(height - BackgroundHeight(), Get("LegendTowerPopup.bgFloor.Rect.size")[1].get<double>() / 3, 1);
  EXPECT_TRUE(Shows("FLOOR 2"));
  EXPECT_FALSE(Has("goChestReward"));

  Tap("LegendTowerPopup.btnBattle");
  EXPECT_EQ(DynamicValue::Get().LegendTowerLevel, 2);
}

TEST_F(Tower, AGameClosedAtTheChestKeepsTheChest) {
  Arrive(1, 0);
  OpenTower();
  Press("LegendTowerPopup.btnClaim");
  // The second game starts from the collected level the first one left, so pressing the claim
  // button must not have marked the chest as collected before its contents were taken.
  Arrive(1, Records().BOProfile.LegendTowerCollectedLevel());
  OpenTower();
  ClaimPlainly();

  Restart();
  EXPECT_EQ(Count(STONE), stone + 7);
  EXPECT_EQ(Records().BOProfile.LegendTowerCollectedLevel(), 1);
}

TEST_F(Tower, TheTopOffersNoBattle) {
  Arrive(2, 1);
  OpenTower();
  ClaimPlainly();
  // The first round checks the popup straight after the last claim, the second after it has been
  // closed and opened again.
  for (int visit = 0; visit < 2; ++visit) {
    EXPECT_TRUE(Has("goSummit"));
    for (const char* hidden : {"btnBattle", "btnClaim", "goChestReward"}) EXPECT_FALSE(Has(hidden)) << hidden;
    Press("LegendTowerPopup.btnClose");
    OpenTower();
  }
}

}  // namespace
