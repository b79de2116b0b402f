/*
 * Plays the hero altar through its buttons and checks levels, prices, refusals, the counts on
 * screen and the skill panel. OpenAltar starts in the lobby, with records arranged by the test,
 * and taps the Hero tab. Expected prices come from PriceOf, which reads the game's own table, so a
 * change of prices does not break the tests.
 */
#include "engine/animation/rig.h"
#include "engine/words/words.h"
#include "framework/util/extentions.h"
#include "harness/sight.h"
#include "lobby/altar/altar_hero_ui.h"
#include "support/lobby_test.h"

namespace {

using enum ConsumableType;

class AltarTest : public LobbyTest {
 protected:
  static BOHeroAltar& Altar() { return Records().BOHeroAltar; }

  void OpenAltar(const Action& arrange = {}) {
    StartInLobby(arrange);
    TapTab(Tab::Hero);
  }

  // The price of reaching the given level from the one below it, or 0 if that kind is not asked
  // for.
  static int PriceOf(int level, ConsumableType type) {
    for (const auto& box : BOHeroAltar::GetRequireResources(level)) {
      if (box.consumable == type) return box.quantity;
    }
    return 0;
  }
};

TEST_F(AltarTest, EachStatRisesByItsOwnButtonsAndTheTenthLevelCostsStone) {
  const struct {
    std::string button, text;
    // Points to the getter, so that one loop can read three different levels.
    int (BOHeroAltar::*level)() const;
  } stats[] = {{"_btnAttack", "_tmpAtk", &BOHeroAltar::LevelAttack},
               {"_btnHp", "_tmpHp", &BOHeroAltar::LevelHp},
               {"_btnRegenMana", "_tmpRegenMana", &BOHeroAltar::LevelRegenMana}};
  OpenAltar([] {
    while (Altar().LevelHp() < 8) Altar().LevelupHp(), Altar().LevelupAttack(), Altar().LevelupRegenMana();
  });
  const int medals = Count(MEDAL), stone = Count(STONE);

  for (const auto& stat : stats) {
    SCOPED_TRACE(stat.button);
    const Json before = Get("AltarHeroUI." + stat.text)["text"];
    EXPECT_FALSE(IsShown("AltarHeroUI." + stat.button + "Overgrade"));
    Tap("AltarHeroUI." + stat.button + "Levelup");
    EXPECT_FALSE(IsShown("AltarHeroUI." + stat.button + "Levelup"));
    // One price for each of the three stats makes 3. The step from nine to ten also asks for
    // stone, which makes 4 until it is paid.
    EXPECT_EQ(All("RequireUpgradeUI").size(), 4u);

    Tap("AltarHeroUI." + stat.button + "Overgrade");
    EXPECT_TRUE(IsShown("AltarHeroUI." + stat.button + "Levelup"));
    EXPECT_EQ(All("RequireUpgradeUI").size(), 3u);
    EXPECT_EQ((Altar().*stat.level)(), 10);
    EXPECT_NE(Get("AltarHeroUI." + stat.text)["text"], before);
  }

  Restart();
  for (const auto& stat : stats) EXPECT_EQ((Altar().*stat.level)(), 10);
  // Each stat went from 8 to 10 and so paid for levels 9 and 10, with stone asked for the tenth
  // alone.
  EXPECT_EQ(Count(MEDAL), medals - 3 * (PriceOf(9, MEDAL) + PriceOf(10, MEDAL)));
  EXPECT_EQ(Count(STONE), stone - 3 * PriceOf(10, STONE));
}

TEST_F(AltarTest, TheCapAndAShortPurseEachRefuseWithoutPayment) {
  OpenAltar([] {
    while (!BOHeroAltar::IsMaxLevel(Altar().LevelAttack() + 1)) Altar().LevelupAttack();
  });
  // IsMaxLevel is asked about the level to be bought, so the loop above stops at the last one that
  // can be held.
  const int level = Altar().LevelAttack();
  const auto expectRefusal = [&](const char* button, const char* term) {
    const int medals = Count(MEDAL);
    Tap(button);
    EXPECT_TRUE(WaitForText(Words::Translate(term), 1));
    RunFor(0.3);
    TapText("OK");
    EXPECT_EQ(Count(MEDAL), medals);
  };

  expectRefusal("AltarHeroUI._btnAttackOvergrade", "HERO_PROPERTY_MAX_LEVEL");
  // Add takes a difference: this leaves exactly one medal less than level 2 costs, whatever was
  // held before.
  Records().BOConsumable.Add(MEDAL, PriceOf(2, MEDAL) - 1 - Count(MEDAL));
  expectRefusal("AltarHeroUI._btnHpLevelup", "RESOURCE_NOT_ENOUGH");
  EXPECT_EQ(Altar().LevelAttack(), level);
  EXPECT_EQ(Altar().LevelHp(), 1);
}

// Each is read on the screen itself, in the header's short form, and follows what a level takes.
TEST_F(AltarTest, TheMedalsAndStoneHeldAreCountedOnTheScreenWhereverItOpens) {
  const auto expectPurse = [] {
    for (const ConsumableType type : {MEDAL, STONE}) {
      const Ref<Text> count = Sight::FindText(Extentions::ToShortString(Count(type)));
      // Other parts of the screen may show the same number, so the text found must belong to the
      // altar itself.
      EXPECT_TRUE(count && count->Owner().GetInParents<AltarHeroUI>()) << ToString(type) << " " << Count(type);
    }
  };
  OpenAltar([] {
    while (Altar().LevelAttack() < 9) Altar().LevelupAttack();
    // Above 9,999, so that the count is seen in its short form with the comma, as 12,345.
    Records().BOConsumable.Add(MEDAL, 12'345 - Count(MEDAL));
    Records().BOConsumable.Add(STONE, 678 - Count(STONE));
  });
  expectPurse();
  Tap("AltarHeroUI._btnAttackOvergrade");
  EXPECT_EQ(Count(STONE), 678 - PriceOf(10, STONE));
  expectPurse();

  // The same screen is now opened from the campaign map, where it must show what the purchase in
  // the lobby left.
  Load(GameData::StaticData().ChapterData.GetData(1)->sceneName);
  RunFor(1.5);
  Tap("CampaignMapUI.btnOpenHero");
  RunFor(1.1);
  expectPurse();
  Tap("AltarHeroUI._btnHpLevelup");
  // Attack paid for its tenth level in the lobby and health, still at 1, pays for its second here.
  EXPECT_EQ(Count(MEDAL), 12'345 - PriceOf(10, MEDAL) - PriceOf(2, MEDAL));
  expectPurse();
}

TEST_F(AltarTest, TheSkillPanelTogglesAndReopeningShowsOneHero) {
  OpenAltar();
  const std::string title = GameData::StaticData().CardData.GetHero(Altar().SelectedHeroId())->HeroSkills[0]->Title;
  EXPECT_FALSE(IsShown("AltarHeroUI._skillPanel"));
  // The panel closes in two ways: by the button that opened it or by its own hide button.
  for (const char* closer : {"HeroSkillElementUI.btnShow", "HeroSkillElementUI.btnHide"}) {
    Tap("HeroSkillElementUI.btnShow");
    RunFor(0.3);
    EXPECT_TRUE(Shows(title + " [ Active ]"));
    Tap(closer);
    EXPECT_FALSE(IsShown("AltarHeroUI._skillPanel"));
  }

  Tap("AltarHeroUI._btnClose");
  RunFor(0.6);
  EXPECT_FALSE(IsShown("AltarHeroUI.goMain"));
  TapTab(Tab::Hero);
  // Again, before it has finished closing.
  Tap("AltarHeroUI._btnClose");
  // Opened while the closing still runs. The wait is as long as a full close, so a leftover one
  // would show by now, and a hero added a second time would make two rigs.
  AltarHeroUI::Instance().Open();
  RunFor(0.6);
  EXPECT_EQ(AltarHeroUI::Instance().Owner().GetAllInChildren<Rig>().size(), 1u);
}

}  // namespace
