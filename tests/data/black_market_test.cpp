/*
 * Tests which offers the black market draws, how long a sold offer stays sold and when the
 * tutorial's offer gives way. DrawMany fills the shop thousands of times for one chapter and
 * condenses the draws into a Survey of distinct offers and rarity shares. The other tests work on
 * the player's own market record, moving the clock or restarting with a tutorial marked as done.
 */
#include <set>

#include "data/small_game.h"
#include "data/util/game_extentions.h"
#include "framework/tutorial/tutorial_controller.h"

using namespace std::chrono;
using testing::UnorderedElementsAre;

namespace {

class BlackMarket : public SmallGame {
 protected:
  struct Survey {
    // "3 NORMAL for 60 GEM", "10 WOODS for 1200 GOLD"
    std::set<std::string> gemCards, goldCards, materials;
    std::map<Rarity, double> percent;
  };

  // Passing the chapter before the wanted one puts the player in it: DrawMany(7) passes chapter 6.
  // The sets drop repeats, so comparing them with a full list shows both that each listed offer
  // turned up and that no other did.
  static Survey DrawMany(int chapter) {
    constexpr int kSets = 5000;
    Records().BOCampaignProgress.SetPassChapter(chapter - 1, ChapterMode::Easy);
    Survey survey;
    for (int i = 0; i < kSets; ++i) {
      for (const MarketItemData& item : BOUserBlackMarket::FillShopDemo(false)) {
        const std::string price = " for " + Spelled({item.price});
        // Offers 0 and 1 are cards for gems, 2 and 3 cards for gold, and those from 4 on are
        // materials.
        if (item.index >= 4) {
          survey.materials.insert(Spelled({GameExtentions::GetBoxData(item)}) + price);
          continue;
        }
        const Rarity rarity = GameData::StaticData().CardData.GetData(item.cardBox.cardId)->rarity;
        // Four cards in 5000 sets make 20000 draws, so each one adds 0.005 percent.
        survey.percent[rarity] += 100.0 / (4 * kSets);
        (item.index < 2 ? survey.gemCards : survey.goldCards)
            .insert(fmt::format("{} {}{}", item.cardBox.quantity, ToString(rarity), price));
      }
    }
    return survey;
  }

  static bool OffersTheTutorialsCard() {
    const MarketItemData& first = Records().BOBlackMarket.GetShopItems()[0];
    return Spelled({GameExtentions::GetBoxData(first), first.price}) == "1 Soldier_Spearman, 100 MEDAL";
  }
};

TEST_F(BlackMarket, OffersGrowWithTheChapterUpToTheFifth) {
  Survey early = DrawMany(1);
  EXPECT_THAT(early.gemCards,
              UnorderedElementsAre("1 NORMAL for 20 GEM", "2 NORMAL for 40 GEM", "3 NORMAL for 60 GEM",
                                   "1 RARE for 80 GEM", "2 RARE for 160 GEM", "1 SR for 540 GEM", "2 SR for 1080 GEM"));
  EXPECT_THAT(early.materials,
              UnorderedElementsAre("10 WOODS for 20 GEM", "10 WOODS for 1200 GOLD", "5 STONE for 25 GEM",
                                   "5 STONE for 1500 GOLD", "2000 MEDAL for 20 GEM", "2000 MEDAL for 1200 GOLD"));
  // The shares are random, hence the margins: 0.4 points are 80 of the 20000 draws.
  EXPECT_NEAR(early.percent[Rarity::SR], 2, 0.4);
  EXPECT_NEAR(early.percent[Rarity::RARE], 10, 0.8);

  Survey late = DrawMany(7);
  EXPECT_THAT(late.goldCards,
              UnorderedElementsAre("5 NORMAL for 5000 GOLD", "2 RARE for 8000 GOLD", "2 SR for 54000 GOLD"));
  EXPECT_THAT(late.materials,
              UnorderedElementsAre("30 WOODS for 60 GEM", "30 WOODS for 3600 GOLD", "15 STONE for 75 GEM",
                                   "15 STONE for 4500 GOLD", "10000 MEDAL for 100 GEM", "10000 MEDAL for 6000 GOLD"));
  EXPECT_NEAR(late.percent[Rarity::SR], 5, 0.6);
  EXPECT_NEAR(late.percent[Rarity::RARE], 50, 1.5);
}

TEST_F(BlackMarket, AnOfferSellsOnceUntilTheDayOfTheMonthChanges) {
  BOUserBlackMarket& market = Records().BOBlackMarket;
  EXPECT_TRUE(market.Buy(3));
  EXPECT_FALSE(market.Buy(3));
  // The month has changed but the day number has not, so the offer stays sold. On the 6th, reading
  // the items is enough to get fresh ones.
  Time::SetUtc(sys_days{2026y / April / 5});
  EXPECT_TRUE(market.GetShopItems()[3].isSold);
  Time::SetUtc(sys_days{2026y / April / 6});
  EXPECT_FALSE(market.GetShopItems()[3].isSold);
  EXPECT_TRUE(market.ItemsValidDate());
}

TEST_F(BlackMarket, TheTutorialsOfferStaysUntilTheTutorialIsDone) {
  Records().BOBlackMarket.ResetShop();
  EXPECT_TRUE(OffersTheTutorialsCard());

  // The preference holds a list of tutorial numbers, here with the shop tutorial as its one entry.
  RestartWith({{TutorialController::prefKey, fmt::format("[{}]", static_cast<int>(TutorialType::BUY_SHOP_ITEM))}});
  Records().BOBlackMarket.ResetShop();
  EXPECT_FALSE(OffersTheTutorialsCard());
}

}  // namespace
