/*
 * Plays the card screen of the lobby: how the deck is filled and listed, how cards go in and out
 * of it, and what levels and stars cost. A test arranges the collection while the lobby starts,
 * opens the tab, and previews a card by tapping its tile. The preview's buttons then change the
 * records, which are compared with the tiles and labels on the screen. Several tests restart the
 * game before their last checks, so that these see what was saved and not what was merely in
 * memory.
 */
#include "engine/ui/scroll_view.h"
#include "engine/words/words.h"
#include "lobby/cards/element_unit_card.h"
#include "lobby/cards/normal_team_manager_ui.h"
#include "lobby/cards/preview_card_ui.h"
#include "support/lobby_test.h"

namespace {

using enum ConsumableType;
using enum UnitCardId;
using testing::ElementsAre;

class CardsTest : public LobbyTest {
 protected:
  static int64_t IdOf(UnitCardId kind) { return GameData::StaticData().CardData.GetData(kind)->id; }
  static const UserCard& Owned(UnitCardId kind) { return *Records().BOMilitaryCollection.GetUserCard(IdOf(kind)); }
  static void Collect(UnitCardId kind, int copies = 1, int star = 1, int level = 1) {
    Records().BOMilitaryCollection.CollectCard(IdOf(kind), copies, star, level);
  }
  // With the five of a new player, two more than a deck holds.
  static void CollectFiveMore() {
    for (const auto kind :
         {Soldier_Shotgun, Soldier_R_Viking, Soldier_LongSwordman, Soldier_R_Bunny, Soldier_SR_Frost_Shaman}) {
      Collect(kind);
    }
  }

  template <class List>
  static std::vector<UnitCardId> KindsIn() {
    std::vector<UnitCardId> kinds;
    for (const auto& tile : FindFirst<List>()->Elements()) kinds.push_back(tile->Data()->UnitCardId);
    return kinds;
  }

  static Object& TileOf(UnitCardId kind) {
    for (const auto& tile : FindFirst<UserCardsUI>()->Elements()) {
      if (tile->Data()->UnitCardId == kind) return tile->Owner();
    }
    // Throwing names the card that was looked for, and there is no tile to return a reference to.
    throw std::runtime_error("no tile shows " + ToString(kind));
  }

  void OpenCards(const Action& arrange = {}) {
    StartInLobby(arrange);
    TapTab(Tab::Cards);
    RunFor(1.5);
  }

  void Preview(UnitCardId kind) {
    // A tile outside the scroll view could not be tapped, so it is brought into sight first; the
    // frames after it let the new position take effect.
    FindFirst<UserCardsUI>()->Owner().Get<ScrollView>()->ScrollTo(TileOf(kind));
    Frames();
    Tap(TileOf(kind));
    RunFor(0.5);
  }

  Json Widget(const std::string& field) const { return Get("PreviewCardUI." + field); }
  static Color ColorOf(std::string_view path) {
    return FindFirst<PreviewCardUI>()->Owner().Find(path)->Get<Text>()->color;
  }
};

TEST_F(CardsTest, OpeningFillsTheDeckAndListsItsCardsFirstAndThenByRarity) {
  StartInLobby(CollectFiveMore);
  TapTab(Tab::Cards);
  EXPECT_TRUE(Shows(NormalTeamManagerUI::STR_Deck));
  EXPECT_TRUE(Shows("My Deck:8/8"));
  // The eight cards of the deck come first. Of the two left over, the SR card stands before the R
  // card, though it was collected after it.
  EXPECT_THAT(KindsIn<UserCardsUI>(), ElementsAre(Soldier_R_Viking, Soldier_Spearman, Soldier_Tanker, Soldier_Archer,
                                                  Soldier_Farmer, Soldier_Assassin, Soldier_Shotgun,
                                                  Soldier_LongSwordman, Soldier_SR_Frost_Shaman, Soldier_R_Bunny));

  RunFor(2);
  Tap("NormalTeamManagerUI._btnClose");
  RunFor(0.6);
  EXPECT_FALSE(IsShown("NormalTeamManagerUI._goMain"));
  EXPECT_FALSE(Shows(NormalTeamManagerUI::STR_Deck));
}

TEST_F(CardsTest, CardsSwapInAndOutOfTheDeckAndAGapIsFilledOnLeaving) {
  OpenCards(CollectFiveMore);
  const auto takeOut = [&](UnitCardId kind) {
    Preview(kind);
    EXPECT_FALSE(Widget("_btnEquip")["shown"]);
    Tap("PreviewCardUI._btnUnEquip");
    RunFor(1.6);
    EXPECT_TRUE(Shows("My Deck:7/8"));
  };

  takeOut(Soldier_Archer);
  Preview(Soldier_R_Bunny);
  Tap("PreviewCardUI._btnEquip");
  RunFor(1.6);
  // The new card lands in the third place, not at the end of the deck.
  EXPECT_EQ(KindsIn<EquippedCardsUI>().at(2), Soldier_R_Bunny);

  takeOut(Soldier_Tanker);
  // The screen is left with seven cards in the deck; after the restart there must be eight again,
  // with the swapped card among them.
  Tap("NormalTeamManagerUI._btnClose");
  RunFor(0.6);
  Restart();
  EXPECT_EQ(Records().BOCampaignTeam.GetTeam().size(), 8u);
  EXPECT_TRUE(Records().BOCampaignTeam.IsEquipped(IdOf(Soldier_R_Bunny)));
}

TEST_F(CardsTest, ASmallCollectionCannotLeaveTheDeck) {
  OpenCards();
  // A new player's five cards leave no spare one to take the place, so the button must change
  // nothing.
  Preview(Soldier_Archer);
  Tap("PreviewCardUI._btnUnEquip");
  EXPECT_TRUE(Records().BOCampaignTeam.IsEquipped(IdOf(Soldier_Archer)));

  Tap("PreviewCardUI._btnClose");
  RunFor(0.5);
  EXPECT_FALSE(Widget("_goMain")["shown"]);
}

TEST_F(CardsTest, TheLastLevelIsPaidOnceAndEndsTheOffer) {
  // Starts at level 9, so that a single payment reaches the last level, 10.
  OpenCards([] { Collect(Soldier_Shotgun, 1, 1, 9); });
  const auto cost = BOMilitaryCollection::GetRequireResourceUpLevel(Soldier_Shotgun, Rarity::NORMAL, 9);
  const int medals = Count(MEDAL), wood = Count(WOODS);
  Preview(Soldier_Shotgun);
  const Json attack = Widget("_tmpAtk")["text"];

  const Spot levelUp("PreviewCardUI._btnLevelup");
  Tap(levelUp);
  // The second tap falls where the button was and must not pay again.
  Tap(levelUp);
  EXPECT_TRUE(Shows(Words::Translate("ENHANCE_SUCCESS")));
  EXPECT_TRUE(Shows("Lv.10/10"));
  EXPECT_NE(Widget("_tmpAtk")["text"], attack);
  EXPECT_FALSE(Widget("_btnLevelup")["shown"]);
  EXPECT_EQ(TileOf(Soldier_Shotgun).Find("Level")->Get<Text>()->PlainText(), "Lv.10");

  Restart();
  EXPECT_EQ(Owned(Soldier_Shotgun).level, 10);
  // The first entry of the cost is in medals and the second in wood; a double payment would show
  // in both.
  EXPECT_EQ(Count(MEDAL), medals - QuantityOf(cost[0]));
  EXPECT_EQ(Count(WOODS), wood - QuantityOf(cost[1]));
}

TEST_F(CardsTest, AStarThatLacksACopyIsRefusedAndTakesNothing) {
  OpenCards([] { Collect(Soldier_Shotgun, 2, 2); });
  const int gold = Count(GOLD);
  Preview(Soldier_Shotgun);
  // Two copies are owned, but one is the card itself and is not counted: 2 - 1 = 1 of the 2
  // required.
  EXPECT_EQ(Widget("_tmpRequireStarUpCard")["text"], "1/2");
  // Red marks what falls short, here the copies, and green what suffices.
  EXPECT_EQ(ColorOf("StarUp/Second/Amount"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(ColorOf("StarUp/First/Amount"), (Color{0, 1, 0, 1}));

  Tap("PreviewCardUI._btnStarUp");
  EXPECT_TRUE(WaitForText(Words::Translate("RESOURCE_NOT_ENOUGH"), 1));
  EXPECT_EQ(Count(GOLD), gold);
  EXPECT_EQ(Owned(Soldier_Shotgun).star, 2);
  EXPECT_EQ(Owned(Soldier_Shotgun).number, 2);
}

TEST_F(CardsTest, TheFifthStarShowsOnTheTileAndEndsTheOffer) {
  const auto cost = BOMilitaryCollection::GetRequireResourceUpStar(Soldier_Shotgun, Rarity::NORMAL, 4);
  // One copy more than the price, since the card itself has to remain: its number is 1 after the
  // star is paid.
  OpenCards([&] { Collect(Soldier_Shotgun, QuantityOf(cost[1]) + 1, 4); });
  const int gold = Count(GOLD);
  Preview(Soldier_Shotgun);
  EXPECT_FALSE(TileOf(Soldier_Shotgun).Find("Star5")->IsActive());

  Tap("PreviewCardUI._btnStarUp");
  EXPECT_TRUE(TileOf(Soldier_Shotgun).Find("Star5")->IsActive());
  EXPECT_FALSE(Widget("_btnStarUp")["shown"]);

  Restart();
  EXPECT_EQ(Owned(Soldier_Shotgun).star, 5);
  EXPECT_EQ(Owned(Soldier_Shotgun).number, 1);
  EXPECT_EQ(Count(GOLD), gold - QuantityOf(cost[0]));
}

}  // namespace
