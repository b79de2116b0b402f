#pragma once

#include <array>

#include "data/rewards/boxes.h"
#include "data/save/prefs_key.h"
#include "data/save/saved_record.h"

// One offer. It sells one of its two boxes, and the other has a quantity of 0: see GameExtentions::GetBoxData.
struct MarketItemData {
  MarketItemData() = default;
  MarketItemData(int slot, ConsumableBoxData cost, CardBoxData box, bool sold = false)
      : index(slot), price(cost), isSold(sold), cardBox(box) {}
  MarketItemData(int slot, ConsumableBoxData cost, ConsumableBoxData box, bool sold = false)
      : index(slot), price(cost), isSold(sold), currencyBox(box) {}

  int index = 0;
  ConsumableBoxData price;
  bool isSold = false;
  ConsumableBoxData currencyBox{ConsumableType::CHEST_WOOD, 0};
  CardBoxData cardBox{UnitCardId::Hero_Basic, 0};
};

struct UserBlackMarket {
  static constexpr int INT_NUMBER_ITEM = 6;
  using Items = std::array<MarketItemData, INT_NUMBER_ITEM>;

  // The UTC day of the month on which the offers were made.
  int64_t lastTimeRefresh = 0;
  Items items;
};

// The day's offers: four cards and two packs of a material. Paying and granting are the screen's.
class BOUserBlackMarket : public BaseBOUserDataSave<UserBlackMarket> {
 public:
  static constexpr int INT_NUMBER_ITEM = UserBlackMarket::INT_NUMBER_ITEM;
  // Gold for a gem, in the price of a card and of a material.
  static constexpr int INT_GEM_GOLD_SCALE = 50;
  static constexpr int INT_GEM_GOLD_SCALE_CONSUMABLE = 60;

  BOUserBlackMarket() : BaseBOUserDataSave(PrefsKey::USER_BLACK_MARKET) {}

  // The offers, renewed first if they are not today's.
  const UserBlackMarket::Items& GetShopItems();
  bool ItemsValidDate() const { return _userData.lastTimeRefresh == CurrentDate(); }
  // New offers. Until the tutorial of buying is done, the first of them is the one that it points at.
  void ResetShop() { Stock(!IsCompletedTutorialShop()); }

  // Marks the offer sold and moves the running tutorial on. False when it was sold already.
  bool Buy(int slotIndex);
  bool GetSoldoutState(int slotIndex) const { return _userData.items.at(slotIndex).isSold; }

  static bool IsCompletedTutorialShop();
  static int CurrentDate();
  // Draws a set of offers, which grow with the Easy chapter reached.
  static UserBlackMarket::Items FillShopDemo(bool isFirst);

 private:
  void OnFirstLoad() override { Stock(true); }
  void Stock(bool isFirst);
};
