/*
 * Registers the shop's component types with the table it is given, in three batches; the last
 * takes its names from a nested namespace.
 */
#include "lobby/shop/shop_types.h"

#include "lobby/shop/iap_package.h"
#include "lobby/shop/market.h"
#include "lobby/shop/shop_chest.h"
#include "lobby/shop/shop_gold_item.h"
#include "lobby/shop/shop_panel.h"
#include "lobby/shop/view_video_reward_item.h"

void AddShopTypes(Types& types) {
  types.Add<ShopPanel, ShopItem, ShopChest, ShopGoldItem, ShopFreeGoldItem, IapPackage>();
  types.Add<ViewVideoRewardItem, ViewAdsRewardGem, ViewAdsRewardGold>();

  using namespace Game::BlackMarket;
  // The using-directive above ends with this function, so those names stay out of the rest.
  types.Add<Market, MarketSlot, MarketOffer, MarketCard, MarketConsumable>();
}
