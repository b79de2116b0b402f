#pragma once

#include "data/rewards/boxes.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Game::BlackMarket {

// What the two views of an offer share: its price, and the purchase.
class MarketOffer : public Component {
 public:
  // Alerts a player who is short. An offer sells once.
  void OnBuy();

 protected:
  void OnCreate() override;
  void SetOffer(int slotIndex, const ConsumableBoxData& price, Action onBuySuccess, Image& priceIcon);
  // Hands the goods over and reveals them.
  virtual void Grant() const = 0;

 private:
  Ref<Text> tmpPrice;
  Ref<Button> btnBuy;

  int _slotIndex = 0;
  ConsumableBoxData _price;
  Action _OnBuySuccess;

  FIELDS(MarketOffer, tmpPrice, btnBuy, kInspectOnly, _slotIndex, _price)
};

class MarketCard : public MarketOffer {
 public:
  void Init(int slotIndex, const CardBoxData& box, const ConsumableBoxData& price, Action OnBuySuccess);

 private:
  void Grant() const override;

  Ref<Image> imgCardIcon, imgCardBg, imgPrice;
  Ref<Text> tmpCardTitle, tmpCardQuantity;

  CardBoxData _box;

  FIELDS(MarketCard, imgCardIcon, imgCardBg, imgPrice, tmpCardTitle, tmpCardQuantity, kInspectOnly, _box)
};

class MarketConsumable : public MarketOffer {
 public:
  void Init(int slotIndex, const ConsumableBoxData& box, const ConsumableBoxData& price, Action OnBuySuccess);

 private:
  void Grant() const override;

  Ref<Image> imgIcon, imgPriceIcon;
  Ref<Text> tmpQuantity;

  ConsumableBoxData _box;

  FIELDS(MarketConsumable, imgIcon, imgPriceIcon, tmpQuantity, kInspectOnly, _box)
};

}  // namespace Game::BlackMarket
