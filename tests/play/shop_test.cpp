/*
 * Buys from each part of the shop and checks price, goods, reveals and posted events: chests,
 * daily videos, currency packs, the free and starter packs, and the black market. Prices and
 * rewards are read from the running shop rather than written here, and SetCount gives the player
 * exactly enough or one too few. Tally records what the shop posts. ComeBack restarts the game and
 * reopens the shop, at once to test what was saved, or a day later to test what is renewed.
 */
#include <set>

#include "engine/content/assets.h"
#include "engine/content/scenes.h"
#include "framework/util/extentions.h"
#include "lobby/shop/market.h"
#include "lobby/shop/shop_chest.h"
#include "lobby/shop/shop_gold_item.h"
#include "lobby/shop/shop_panel.h"
#include "services/ads/ad_mediation.h"
#include "support/lobby_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr double kDay = 24 * 60 * 60;
constexpr char kShortOfFunds[] = "You don't have enough for that yet.";

// The number that each post of an event carries, or 1 when it has none.
struct Tally {
  // The dispatcher is given this object's address, so a Tally must not be moved or destroyed while
  // events can still arrive.
  void Listen(EventID event) { EventDispatcher::Instance().RegisterListener(event, {this, &Tally::Note}); }
  void Note(const EventParam& param) { heard.push_back(std::holds_alternative<int>(param) ? std::get<int>(param) : 1); }

  std::vector<int> heard;
};

class Shop : public LobbyTest {
 protected:
  void Enter(const Action& arrange = {}) {
    StartInLobby(arrange);
    OpenShop();
  }

  void ComeBack(double secondsAway = 0) {
    Restart(secondsAway);
    OpenShop();
  }

  void OpenShop() {
    RunFor(0.5);
    TapTab(Tab::Shop);
    RunFor(0.5);
  }

  ConsumableBoxData BoxAt(const std::string& ref) const {
    const Json box = Get(ref);
    return {Extentions::ToEnum<ConsumableType>(box["consumable"].get<std::string>()), box["quantity"].get<int>()};
  }

  // The balance can only be added to, so the difference is added, which is negative when the count
  // has to fall.
  static void SetCount(ConsumableType type, int count) { Records().BOConsumable.Add(type, count - Count(type)); }

  bool CanPress(const std::string& button) const { return Get(button)["interactable"].get<bool>(); }

  // Watches videos from a button until it is greyed out, and counts them.
  int WatchAll(const std::string& button) {
    int videos = 0;
    // The limit of ten ends the loop if the button never greys out, and the count then fails
    // against the allowance.
    for (; CanPress(button) && videos < 10; ++videos) {
      Tap(button);
      WatchVideo();
      EXPECT_EQ(DismissRewards(), 1);
    }
    return videos;
  }

  Tally purchases, chests, videos;
};

TEST_F(Shop, ItsPanelsSlideInAndOutEvenWhenItIsClosedHalfway) {
  Enter();
  // An open panel sits at 360 across. Past 1080, as checked below, it is out of view.
  for (const auto& panel : Get("ShopPanel.goPanels")) EXPECT_NEAR(panel["screen"][0].get<double>(), 360, 1);
  Tap("ShopPanel.btnClose");
  RunFor(0.5);
  EXPECT_FALSE(Shows("Black Market"));

  ShopPanel::Instance().Open();
  // Closes the shop while the panels are still on their way in. The opening slide must not carry
  // on and bring them back.
  RunFor(0.1);
  ShopPanel::Instance().Close();
  RunFor(1);
  for (const auto& panel : Get("ShopPanel.goPanels")) EXPECT_GT(panel["screen"][0].get<double>(), 1080);
}

TEST_F(Shop, AChestSellsOneOrTenCardsToWhoeverHasThePrice) {
  Enter();
  purchases.Listen(EventID::USER_BUY_SHOP_ITEM);
  chests.Listen(EventID::OPEN_CHEST);
  for (const std::string chest : {"ShopChest[0]", "ShopChest[1]"}) {
    for (const auto& [button, draws] : {std::pair{".btnBuyX10", 10}, {".btnBuy", 1}}) {
      const ConsumableBoxData price = BoxAt(chest + ".price");
      const int copies = Copies();
      // One short of the full price. At 30 a card, for example, ten cards cost 300 and 299 must
      // buy nothing.
      SetCount(price.consumable, price.quantity * draws - 1);
      Tap(chest + button);
      EXPECT_EQ(Copies(), copies);
      // An unaffordable chest simply does not respond, unlike the black market, which shows this
      // message.
      EXPECT_FALSE(Shows(kShortOfFunds));

      SetCount(price.consumable, price.quantity * draws);
      std::map<int64_t, int> before;
      for (const UserCard* card : Records().BOMilitaryCollection.GetUserCards())
        before[card->staticCardId] = card->number;
      Tap(chest + button);
      EXPECT_EQ(Count(price.consumable), 0);
      EXPECT_EQ(Copies(), copies + draws);
      // The reveal has one box for each kind of card, not for each copy: ten draws that land on
      // four kinds give four boxes. A card not owned before counts from zero in the map.
      const auto kindsDrawn =
          std::ranges::count_if(Records().BOMilitaryCollection.GetUserCards(),
                                [&](const auto* card) { return card->number > before[card->staticCardId]; });
      EXPECT_EQ(DismissRewards(), kindsDrawn);
    }
  }
  EXPECT_THAT(purchases.heard, ElementsAre(1, 1, 1, 1));
  // A purchase is posted once for each order, whereas the chest event carries the number of cards
  // drawn.
  EXPECT_THAT(chests.heard, ElementsAre(10, 1, 10, 1));

  const int copies = Copies();
  ComeBack();
  EXPECT_EQ(Copies(), copies);
  EXPECT_EQ(Count(BoxAt("ShopChest.price").consumable), 0);
}

TEST_F(Shop, EverySoldierIsInSomeChest) {
  Enter();
  std::set<UnitCardId> onOffer;
  for (const Json& chest : All("ShopChest")) {
    for (const GroupCard& group : Assets::Load<BoxGachaData>(chest["GachaData"].get<std::string>())->groups) {
      // A group with no points is left out, so a soldier found only there counts as missing.
      if (group.point > 0) onOffer.insert(group.cards.begin(), group.cards.end());
    }
  }
  std::set<UnitCardId> soldiers;
  for (const UnitCardData* card : GameData::StaticData().CardData.GetUnitCards()) {
    if (ToString(card->UnitCardId).starts_with("Sol")) soldiers.insert(card->UnitCardId);
  }
  // The sets must be equal, so this also fails if a chest offers a card that is no soldier.
  EXPECT_EQ(onOffer, soldiers);
}

TEST_F(Shop, VideosPayWithinEachDaysAllowance) {
  Enter();
  videos.Listen(EventID::VIEW_RV_COMPLETE);
  const ConsumableBoxData gold = BoxAt("ViewAdsRewardGold.reward");
  const ConsumableBoxData gems = BoxAt("ViewAdsRewardGem.reward");
  // With both balances at zero, what is there at the end came from the videos alone.
  SetCount(gold.consumable, 0);
  SetCount(gems.consumable, 0);
  const int copies = Copies();

  // Neither a refused ten nor a video cut short counts for anything.
  Tap("ShopChest.btnBuyX10");
  Tap("ShopChest.btnRewardAd");
  RunFor(1);
  // Closed after one second, before the video has earned its reward.
  TapText("Close");
  RunFor(2);
  EXPECT_EQ(Copies(), copies);

  const std::vector<std::pair<std::string, int>> allowances{{"ShopChest[0].btnRewardAd", 3},
                                                            {"ShopChest[1].btnRewardAd", 1},
                                                            {"ViewAdsRewardGold.btnViewVideo", 2},
                                                            {"ViewAdsRewardGem.btnViewVideo", 1}};
  for (const auto& [button, perDay] : allowances) EXPECT_EQ(WatchAll(button), perDay) << button;
  // The allowances add up to 3 + 1 + 2 + 1 = 7 videos, each posted once. The one cut short is not
  // among them.
  EXPECT_EQ(videos.heard, std::vector(7, 1));

  ComeBack();
  // Three videos at the first chest and one at the second, each worth a card.
  EXPECT_EQ(Copies(), copies + 4);
  EXPECT_EQ(Count(gold.consumable), 2 * gold.quantity);
  EXPECT_EQ(Count(gems.consumable), gems.quantity);
  for (const auto& allowance : allowances) EXPECT_FALSE(CanPress(allowance.first)) << allowance.first;
  ComeBack(kDay);
  for (const auto& allowance : allowances) EXPECT_TRUE(CanPress(allowance.first)) << allowance.first;
}

TEST_F(Shop, ACurrencyPackGrantsWhatItShowsAndGrowsWithTheCampaign) {
  Enter();
  for (const int index : {0, 1}) {
    const std::string pack = fmt::format("ShopGoldItem[{}]", index);
    const ConsumableBoxData price = BoxAt(pack + ".price");
    const ConsumableType goods = BoxAt(pack + ".reward").consumable;
    SetCount(price.consumable, price.quantity);
    // Emptied first, so the count after the purchase is exactly what the pack gave and can be held
    // against its label.
    SetCount(goods, 0);
    // The first press spends the whole balance and gives one reveal. The second finds nothing left
    // to pay with, so it must reveal nothing and leave the goods unchanged.
    for (const int reveals : {1, 0}) {
      Tap(pack + ".btnBuy");
      EXPECT_EQ(DismissRewards(), reveals);
      EXPECT_EQ(Count(price.consumable), 0);
      EXPECT_EQ(Get(pack + ".tmpRewardCount")["text"], "x" + Extentions::ToShortString(Count(goods)));
    }
  }

  // The odd sizes are those of single precision.
  for (const auto& [chapter, base, size] : {std::tuple{4, 100, 204}, {4, 1000, 2050}, {7, 100, 309}, {10, 500, 2074}}) {
    // Passing one chapter puts the player in the next, so chapter 4 needs 3 passed. There, a base
    // of 100 gives 204 but 1000 gives 2050, so one size cannot be had by scaling another.
    Records().BOCampaignProgress.SetPassChapter(chapter - 1, ChapterMode::Easy);
    Set("ShopGoldItem.reward.quantity", base);
    EXPECT_EQ(FindFirst<ShopGoldItem>()->GetRewardQuantity(), size);
  }
}

TEST_F(Shop, TheFreePackComesOnceADay) {
  Enter();
  purchases.Listen(EventID::USER_BUY_SHOP_ITEM);
  const ConsumableType goods = BoxAt("ShopFreeGoldItem.reward").consumable;
  // Worked out before the pack is collected, since collecting it changes the balance.
  const int expected = Count(goods) + FindFirst<ShopFreeGoldItem>()->GetRewardQuantity();
  TapText("COLLECT");
  EXPECT_EQ(DismissRewards(), 1);
  EXPECT_FALSE(Shows("Daily Gift"));
  // A gift is not a purchase, so no purchase event may be posted.
  EXPECT_THAT(purchases.heard, IsEmpty());

  ComeBack();
  EXPECT_EQ(Count(goods), expected);
  EXPECT_FALSE(Shows("Daily Gift"));
  ComeBack(kDay);
  EXPECT_TRUE(Shows("COLLECT"));
}

TEST_F(Shop, TheStarterPackIsGivenOnceForGood) {
  Enter();
  purchases.Listen(EventID::USER_BUY_SHOP_ITEM);
  const Json contents = Get("IapPackage.rewardData");
  const ConsumableBoxData first = BoxAt("IapPackage.rewardData.currencies[0]");
  const int funds = Count(first.consumable);
  // Starts from the cards owned and adds every card box in the pack, which is the total expected
  // at the end.
  int copies = Copies();
  for (const Json& box : contents["cards"]) copies += box["quantity"].get<int>();

  Tap("IapPackage.btnBuy");
  EXPECT_EQ(DismissRewards(), std::ssize(contents["cards"]) + std::ssize(contents["currencies"]));
  EXPECT_FALSE(Shows("Starter Pack"));
  EXPECT_THAT(purchases.heard, ElementsAre(1));

  // A new day renews the free pack and the videos, but must not bring this one back.
  ComeBack(kDay);
  EXPECT_FALSE(Shows("Starter Pack"));
  EXPECT_EQ(Count(first.consumable), funds + first.quantity);
  EXPECT_EQ(Copies(), copies);
}

class BlackMarket : public Shop {
 protected:
  static const UserBlackMarket::Items& Offers() { return Records().BOBlackMarket.GetShopItems(); }
  static std::string BuyButton(int slot) { return fmt::format("MarketOffer[{}].btnBuy", slot); }
  // Counts the stamps on screen rather than the saved offers.
  int SoldOut() const { return static_cast<int>(std::ranges::count(Texts(), "SOLD OUT")); }

  void BuyTheFirstOffer() {
    Tap(BuyButton(0));
    DismissRewards();
    // Exactly one stamp, so the stock must be full beforehand and the player must be able to pay.
    ASSERT_EQ(SoldOut(), 1);
  }
};

TEST_F(BlackMarket, EachOfferSellsOnceAtItsPrice) {
  Enter();
  for (const MarketItemData& offer : Offers()) {
    SetCount(offer.price.consumable, offer.price.quantity - 1);
    Tap(BuyButton(offer.index));
    EXPECT_TRUE(Shows(kShortOfFunds));
    RunFor(0.5);
    TapText("OK");
    RunFor(0.5);
    // Offers are bought in the order of their index, so the number already sold equals the index:
    // at offer 2, two stamps are up and the refused try has added none.
    EXPECT_EQ(SoldOut(), offer.index);

    SetCount(offer.price.consumable, offer.price.quantity);
    const int copies = Copies();
    const int material = Count(offer.currencyBox.consumable);
    Tap(BuyButton(offer.index));
    EXPECT_EQ(DismissRewards(), 1);
    EXPECT_EQ(Count(offer.price.consumable), 0);

    // Past the stamp, which would swallow a tap.
    SetCount(offer.price.consumable, offer.price.quantity);
    FindAll<Game::BlackMarket::MarketOffer>()[offer.index]->OnBuy();
    // The price was refilled just before, so only the offer being sold can have stopped this
    // purchase.
    EXPECT_EQ(Count(offer.price.consumable), offer.price.quantity);
    EXPECT_EQ(Copies(), copies + offer.cardBox.quantity);
    EXPECT_EQ(Count(offer.currencyBox.consumable), material + offer.currencyBox.quantity);
  }
  ComeBack();
  EXPECT_EQ(SoldOut(), 6);
}

TEST_F(BlackMarket, AVideoOrANewDayRestocksIt) {
  Enter();
  BuyTheFirstOffer();
  Tap("Market.btnResetShop");
  WatchVideo();
  EXPECT_EQ(SoldOut(), 0);
  // Restocking has to replace the six slots and not add six more.
  EXPECT_EQ(All("MarketSlot").size(), 6u);

  BuyTheFirstOffer();
  Tap("ShopPanel.btnClose");
  // One second into the next day and with no restart, so the reopened shop has to notice the new
  // date itself.
  SetClock(ParseUtc("2026-03-06T00:00:01Z"));
  OpenShop();
  EXPECT_EQ(SoldOut(), 0);
}

TEST_F(BlackMarket, RestockingIsOfferedOnlyWhileAVideoIsReady) {
  StartInLobby();
  RunFor(0.5);
  // The next video loads only once this one has closed.
  AdMediation::ShowRewardVideo(&Scenes::RunHost(), [] {});
  // Opened by a direct call because the video is still showing.
  ShopPanel::Instance().Open();
  RunFor(1);
  EXPECT_FALSE(Shows("Restock"));
  WatchVideo();
  // Waits for the text, since the next video needs time to load after the first has closed.
  EXPECT_TRUE(WaitForText("Restock"));
}

}  // namespace
