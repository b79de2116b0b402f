#pragma once

#include "data/rewards/boxes.h"
#include "engine/ui/button.h"

// The base of wares that are bought for a currency. A player who is short is not told so.
class ShopItem : public Component {
 public:
  virtual void OnClickBuy();

  void Check(Findings& findings) const override;

 protected:
  void OnCreate() override;

  // What the purchase in hand takes from the wallet.
  virtual int Cost() const { return price.quantity; }
  // Pays, then grants.
  virtual void BuySuccess();
  virtual void AddReward() {}

  ConsumableBoxData price;
  Ref<Button> btnBuy;

  FIELDS(ShopItem, price, btnBuy)
};
