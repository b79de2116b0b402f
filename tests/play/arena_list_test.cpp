/*
 * Plays the lobby's arena list through its buttons, from an empty list to a fast clear and a
 * replay. The fixture puts two arenas into the records while the lobby starts, then opens the
 * list; the tests tap its entries and compare counts of consumables before and after.
 */
#include "support/lobby_test.h"

using enum ConsumableType;

namespace {

class ArenaList : public LobbyTest {
 protected:
  void OpenList() {
    RunFor(0.5);
    Tap("HomeScene.btnArena");
    RunFor(0.5);
  }

  void StartWithTwoArenas() {
    StartInLobby([] {
      for (const int chapter : {1, 3}) {
        // pit-1 holds 5 stone and pit-3 holds 15, so the sum gained tells which arena was cleared;
        // the stage is 2 for both.
        ArenaData arena(fmt::format("pit-{}", chapter), chapter, 2, {{STONE, 5 * chapter}, {WOODS, 8}}, {});
        arena.id = chapter;
        Records().BOUserArena.CollectArena(arena);
      }
    });
    OpenList();
  }

  void ExpectRefusal(const char* alert) {
    Tap("ElementArena[1].btnFastClear");
    RunFor(0.5);
    EXPECT_TRUE(Shows(alert));
    TapText("OK");
    RunFor(0.5);
  }
};

TEST_F(ArenaList, AnEmptyListSaysSo) {
  StartInLobby();
  OpenList();
  EXPECT_TRUE(IsShown("ArenaManagerPanel.goEmpty"));
  Tap("ArenaManagerPanel.btnClose");
  EXPECT_FALSE(IsShown("ArenaManagerPanel.goMain"));
}

TEST_F(ArenaList, AFastClearTakesAKeyAndATicket) {
  StartWithTwoArenas();
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Chapter.1", "Arena code:pit-1", "Chapter.3", "Arena code:pit-3"}));
  BOUserConsumable& wallet = Records().BOConsumable;
  // Add takes a difference: with 4 keys held, 1 - 4 = -3 leaves exactly one.
  wallet.Add(KEY_CHALLENGE, 1 - Count(KEY_CHALLENGE));
  wallet.Add(TICKET_FAST_CLEAR, 2 - Count(TICKET_FAST_CLEAR));
  const int stone = Count(STONE);

  Tap("ElementArena[1].btnFastClear");
  EXPECT_EQ(DismissRewards(), 2);
  ExpectRefusal("You need a challenge key.");
  EXPECT_EQ(Count(TICKET_FAST_CLEAR), 1);
  // The key is gone by now too, so the ticket's alert means that the ticket is asked for first.
  wallet.Add(TICKET_FAST_CLEAR, -1);
  ExpectRefusal("You need a fast-clear ticket.");

  Restart();
  EXPECT_EQ(Count(STONE), stone + 15);
}

TEST_F(ArenaList, AReplayFightsItsOwnLevelWhateverWasFoughtBefore) {
  StartWithTwoArenas();
  // Stands for what an earlier tower fight leaves behind; the replay has to reset both values.
  DynamicValue::Get().IsLegendTower = true;
  DynamicValue::Get().lastCampaignUnitCombat = "unbeaten-monster";
  const int keys = Count(KEY_CHALLENGE);
  Tap("ElementArena.btnStartCombat");
  EXPECT_FALSE(IsShown("ArenaManagerPanel.goMain"));
  ASSERT_TRUE(WaitForScene("GameplayModeNormal"));
  EXPECT_FALSE(DynamicValue::Get().IsLegendTower);
  EXPECT_EQ(DynamicValue::Get().lastCampaignUnitCombat, "");
  EXPECT_EQ(DynamicValue::Get().SelectedLevelStage, 2);
  EXPECT_EQ(Count(KEY_CHALLENGE), keys);
}

}  // namespace
