#pragma once

#include "data/cards/box_gacha_data.h"
#include "engine/draw/text.h"
#include "engine/ui/image.h"
#include "lobby/shop/shop_item.h"

// Which of the profile's daily allowances a chest's video draws come from. None has no video draws.
ENUM(ChestType, None, Silver, Premium);

// A chest of random cards: one or ten for a price, or one for a video.
class ShopChest : public ShopItem {
 public:
  void OnClickBuy() override { Buy(false); }
  void LoadButtonRewardState();

  void Check(Findings& findings) const override;

 private:
  static constexpr int kBulkDraws = 10;

  void OnStart() override;
  int Cost() const override { return price.quantity * Draws(); }
  void AddReward() override;

  int Draws() const { return isX10 ? kBulkDraws : 1; }
  void Buy(bool bulk);
  void OnClickRewardAd();
  void OnVideoCompleted();

  const BoxGachaData* GachaData = nullptr;
  Ref<Image> imgPriceIcon;
  Ref<Text> tmpPrice;
  Ref<Button> btnRewardAd;
  // A chest may do without these two.
  Ref<Button> btnBuyX10;
  Ref<Text> tmpPriceX10;
  ChestType chestType = ChestType::None;

  bool isX10 = false;

  FIELDS(ShopChest, GachaData, imgPriceIcon, tmpPrice, btnRewardAd, btnBuyX10, tmpPriceX10, chestType, kInspectOnly,
         isX10)
};
