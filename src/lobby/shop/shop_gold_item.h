#pragma once

#include "engine/draw/text.h"
#include "engine/ui/image.h"
#include "lobby/shop/shop_item.h"

// A pack of one currency, bought for another.
class ShopGoldItem : public ShopItem {
 public:
  // The pack grows by 35% of its first size with each Easy chapter passed.
  int GetRewardQuantity() const;

 protected:
  void OnStart() override;
  void AddReward() override;

 private:
  ConsumableBoxData reward;
  Ref<Image> imgRewardIcon, imgPriceIcon;
  Ref<Text> tmpRewardCount, tmpPriceCount;

  FIELDS(ShopGoldItem, reward, imgRewardIcon, imgPriceIcon, tmpRewardCount, tmpPriceCount)
};

// The day's free pack. Once taken it stays hidden until the next day's first visit.
class ShopFreeGoldItem : public ShopGoldItem {
 public:
  static constexpr char STR_COLLECT[] = "COLLECT";
  static constexpr char STR_COLLECTED[] = "COLLECTED";

  void OnClickBuy() override;

 private:
  void OnCreate() override;
  void OnEnable() override { UpdateText(); }
  void UpdateText();

  Ref<Text> tmpButton;

  FIELDS(ShopFreeGoldItem, kInspectOnly, tmpButton)
};
