#pragma once

#include "framework/lists/base_store_element_panel.h"
#include "lobby/shop/market_offer.h"

namespace Game::BlackMarket {

// One of the day's offers. Its `id` is its slot.
struct SlotData : IBaseDataObject {
  SlotData(int64_t slotId, int slot, AnyBox goods, ConsumableBoxData cost)
      : IBaseDataObject{slotId}, index(slot), box(goods), price(cost) {}

  int index;
  AnyBox box;
  ConsumableBoxData price;
};

// The black market's panel. It lists the day's offers whenever it is shown, and trades new ones for a video.
class Market : public BaseStoreElementPanel<SlotData> {
 public:
  // Today's offers; older ones are replaced first.
  static std::vector<SlotData> MappingData();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnClickReset();
  void OnComplete();
  void OnLoadedRewardVid();

  Ref<Button> btnResetShop;

  FIELDS(Market, btnResetShop)
};

// A row of the market: the view that suits its goods, under a stamp once they are sold.
class MarketSlot : public BaseElementUI<SlotData> {
 public:
  void InitUI() override;
  void OnBuySuccess() { goSoldout->SetActive(true); }

 private:
  Ref<MarketConsumable> viewConsumable;
  Ref<MarketCard> viewCard;
  Ref<Object> goSoldout;

  FIELDS(MarketSlot, viewConsumable, viewCard, goSoldout)
};

}  // namespace Game::BlackMarket
