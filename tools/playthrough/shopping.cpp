/*
 * Spends what the shop allows in a fixed order: free offers, then the market, then gems. Chests
 * may take only the half of the gems above the reserve, and medal packs come last because they
 * keep no gems back.
 */
#include "playthrough/shopping.h"

#include <nlohmann/json.hpp>

#include "data/util/game_extentions.h"
#include "playthrough/getting_around.h"
#include "playthrough/purse.h"

namespace {

bool IsUseful(const AnyBox& goods) {
  if (const auto* material = std::get_if<ConsumableBoxData>(&goods))
    return material->consumable == ConsumableType::WOODS;
  const UnitCardData* card = GameData::StaticData().CardData.GetData(std::get<CardBoxData>(goods).cardId);
  return Player::Records().BOCampaignTeam.IsEquipped(card->id);
}

void BuyAtTheMarket(Player& player) {
  for (const MarketItemData& offer : Player::Records().BOBlackMarket.GetShopItems()) {
    // Each offer gets a new purse, so it is weighed against the counts on record at that moment,
    // less the gold kept back.
    if (offer.isSold || !IsUseful(GameExtentions::GetBoxData(offer)) || !Purse().Spend({offer.price})) continue;
    player.Press(fmt::format("MarketOffer[{}].btnBuy", offer.index));
  }
}

// For as long as that leaves so many gems.
void BuyWithGems(Player& player, const std::string& ware, int gemsToKeep) {
  const auto gems = [] { return Player::Records().BOConsumable.GetCount(ConsumableType::GEM); };
  const int price = player.Read(ware + ".price.quantity");
  // The count is fixed before the first tap: with 500 gems, 250 to keep and a price of 100, it is
  // 250 / 100 = 2.
  for (int count = (gems() - gemsToKeep) / price; count > 0; --count) player.Press(ware + ".btnBuy");
}

// The search has no end of its own, so it relies on one of the packs holding medals.
std::string MedalPack(const Player& player) {
  for (int index = 0;; ++index) {
    const std::string pack = fmt::format("ShopGoldItem[{}]", index);
    if (player.Read(pack + ".reward.consumable") == "MEDAL") return pack;
  }
}

}  // namespace

void Shop(Player& player) {
  if (!Player::Records().BOProfile.IsUnlockShop()) return;
  OpenScreen(player, Tab::Shop);
  player.Pause(1);
  player.PressIfOffered("IapPackage.btnBuy");
  player.PressIfOffered("ShopFreeGoldItem.btnBuy");
  BuyAtTheMarket(player);
  BuyWithGems(player, "ShopChest[1]", Player::Records().BOConsumable.GetCount(ConsumableType::GEM) / 2);
  BuyWithGems(player, MedalPack(player), 0);
  player.Settle();
}
