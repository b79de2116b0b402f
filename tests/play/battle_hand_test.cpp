/*
 * Plays the card hand of a battle: dropping cards on the field, rerolling, levelling up and
 * dealing. SetUp starts the fixture's own level and sets the stamina to 10, so that prices show as
 * differences from a known sum. Tests act by touch or call Stamina() and the card manager
 * directly, then compare the manager's cards with the elements on the panel.
 */
#include "battle/hand/card_panel_ui.h"
#include "support/battle_play_test.h"

namespace {

class Hand : public BattlePlayTest {
 protected:
  void SetUp() override {
    FightOwnLevel();
    RunFor(1.1);
    Stamina().curStamina = 10;
  }

  static const std::vector<Ref<InGameCardElementUI>>& Shown() { return FindFirst<CardPanelUI>()->Elements(); }
  static const ICardHandler::Cards& Cards() { return Gameplay::ActionHandler().CardManager()->CurrCards(); }
  static Spot Field(float y = -2.5f) { return Spot::InWorld({1, y, 0}); }
  bool IsLineShown() const { return IsShown("SpawnLimitRectShower.tfRectVertical"); }

  void ExpectPanelShowsTheHand() {
    ICardHandler::Cards shown;
    // Card pointers are gathered in panel order, so the right cards in the wrong places fail too.
    for (const auto& element : Shown()) shown.push_back(static_cast<const UnitCardData*>(element->Data()));
    EXPECT_EQ(shown, Cards());
    EXPECT_EQ(All("InGameCardElementUI").size(), 5);
  }
};

TEST_F(Hand, ADropPaysSpawnsOnTheLimitLineAndDrawsThePreview) {
  const UnitCardData* card = Cards().front();
  const UnitCardData* next = Gameplay::PreviewCard();
  Down(Shown().front());
  // Beyond the limit line: a drop at y = 5 must land at the hero's y + 2.
  Move(Field(5));
  EXPECT_TRUE(IsLineShown());
  EXPECT_TRUE(IsShown("DragDropCardChecker._spriteRenderer"));
  Up();

  EXPECT_NEAR(Stamina().curStamina, 10 - card->costStamina, 0.2);
  // The hero stands first in Ours(), so the new troops start at index 1.
  ASSERT_EQ(std::ssize(Ours()), 1 + card->Stack);
  EXPECT_EQ(Ours()[1]->CardId(), card->UnitCardId);
  EXPECT_NEAR(Ours()[1]->Position().y, Gameplay::GameMap()->HeroPos().y + 2, 0.05);
  EXPECT_EQ(Cards().back(), next);
  EXPECT_FALSE(IsLineShown());
  ExpectPanelShowsTheHand();
}

TEST_F(Hand, NothingIsPlayedOverTheHudFromThePreviewOrWithoutStamina) {
  const ICardHandler::Cards before = Cards();
  Drag(Shown().front(), "StaminaPanelUI.imgFill");
  Tap(Field());
  Drag("CardPanelUI.previewCardElement", Field());
  EXPECT_EQ(Stamina().curStamina, 10);

  Stamina().curStamina = 0;
  Drag(Shown().front(), Field());
  EXPECT_EQ(Logged("Not Enough stamina"), 1);

  // Affordable when it was picked up, and no longer when it is let go.
  Stamina().curStamina = 10;
  Down(Shown().front());
  Move(Field());
  Stamina().curStamina = 0;
  Up();
  Stamina().curStamina = 10;
  // A card still selected after the refused drop could be played by this tap, now that the stamina
  // is back.
  Tap(Field());

  EXPECT_EQ(Ours().size(), 1);
  EXPECT_EQ(Cards(), before);
  EXPECT_FALSE(IsLineShown());
}

TEST_F(Hand, RerollsGrowDearerAndAFreeOneAtTheCapLeavesTheCardsLit) {
  Tap("CardPanelUI.btnReroll");
  EXPECT_EQ(Stamina().curStamina, 10);
  for (const Json& card : All("InGameCardElementUI")) EXPECT_TRUE(card["isLit"]);
  EXPECT_EQ(Get("CardPanelUI.tmpRerollRequire")["text"], "1");
  ExpectPanelShowsTheHand();

  Stamina().curStamina = 1;
  EXPECT_FALSE(Stamina().Reroll());
  // The price is 1 and has to be exceeded: 1 was refused, 1.5 passes and leaves 0.5, too little to
  // keep a card lit.
  Stamina().curStamina = 1.5f;
  EXPECT_TRUE(Stamina().Reroll());
  EXPECT_EQ(Stamina().curStamina, 0.5f);
  RunFor(0.3);
  for (const Json& card : All("InGameCardElementUI")) EXPECT_FALSE(card["isLit"]);
}

TEST_F(Hand, ALevelNeedsMoreThanItsPriceAndRaisesCapAndRate) {
  const float rate = Stamina().RateIncome();
  Stamina().originRequireStaminaLevelup = 4;
  Stamina().curStamina = 4;
  EXPECT_FALSE(Stamina().Levelup());
  Stamina().curStamina = 10;
  Tap("StaminaPanelUI.btnLevelup");
  // 10 - 4 = 6; the margin leaves room for income since the tap.
  EXPECT_NEAR(Stamina().curStamina, 6, 0.2);
  EXPECT_FLOAT_EQ(Stamina().RateIncome(), rate * 1.05f);
  ExpectPanelShowsTheHand();
  RunFor(30);
  EXPECT_TRUE(Shows("15/15"));
  EXPECT_EQ(Get("StaminaPanelUI.tmpRequireUpLevel")["text"], "8");

  // No further level can be bought from 9: the offer goes, and even 50 stamina is refused.
  Stamina().inGameLevel = 9;
  RunFor(0.3);
  EXPECT_FALSE(Shows("Level up"));
  Stamina().curStamina = 50;
  EXPECT_FALSE(Stamina().Levelup());
}

TEST_F(Hand, CardsDearerThanTheCapAreNotDealt) {
  const auto& table = GameData::StaticData().CardData;
  const UnitCardData* cheap = table.GetData(UnitCardId::Soldier_Farmer);
  const UnitCardData* dear = table.GetData(UnitCardId::Soldier_R_Titan_Colossal);
  ICardHandler& hand = *Gameplay::ActionHandler().CardManager();
  hand.Init({{cheap->id, 1, 1, 1}, {dear->id, 1, 1, 1}}, &Stamina());
  const auto dealsTheDearOne = [&] {
    // A single deal may miss the dear card by chance, so ten are tried.
    for (int deal = 0; deal < 10; ++deal) {
      if (std::ranges::count(hand.RerollCards(), dear) > 0) return true;
    }
    return false;
  };
  EXPECT_TRUE(dealsTheDearOne());
  Stamina().inGameLevel = 0;
  EXPECT_FALSE(dealsTheDearOne());

  // When the cap rules out the one card there is, the hand stays empty and the panel shows no
  // elements.
  hand.Init({{dear->id, 1, 1, 1}}, &Stamina());
  Tap("CardPanelUI.btnReroll");
  EXPECT_THAT(All("InGameCardElementUI"), testing::IsEmpty());
}

}  // namespace
