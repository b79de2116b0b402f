/*
 * Sells random cards from a chest, by price or by video. Both routes set isX10 first, because
 * Draws derives from it the cost, the number of cards and the count in the OPEN_CHEST event. The
 * paid route runs through ShopItem, while the video route spends an allowance and calls AddReward
 * directly.
 */
#include "lobby/shop/shop_chest.h"

#include <algorithm>

#include "data/game_data.h"
#include "data/rewards/user_data_helper.h"
#include "data/save/game_saver.h"
#include "data/util/game_extentions.h"
#include "engine/content/findings.h"
#include "framework/events/event_dispatcher.h"
#include "framework/util/extentions.h"
#include "lobby/rewards/box_looks.h"
#include "lobby/rewards/game_reward_panel.h"
#include "services/ads/ad_mediation.h"

namespace {

int VideoDrawsLeft(ChestType type) {
  const BOProfile& profile = GameData::UserData().BOProfile;
  if (type == ChestType::Silver) return profile.AdsRewardChestCount();
  if (type == ChestType::Premium) return profile.AdsRewardChestPremiumCount();
  return 0;
}

// Going from 3 to 2 writes only the counter of the given type. For None nothing is written.
void SpendVideoDraw(ChestType type) {
  BOProfile& profile = GameData::UserData().BOProfile;
  const int left = VideoDrawsLeft(type) - 1;
  if (type == ChestType::Silver) profile.SetAdsRewardChestCount(left);
  if (type == ChestType::Premium) profile.SetAdsRewardChestPremiumCount(left);
}

}  // namespace

void ShopChest::LoadButtonRewardState() { btnRewardAd->interactable = VideoDrawsLeft(chestType) > 0; }

void ShopChest::Check(Findings& findings) const {
  ShopItem::Check(findings);
  // A bare template has neither; the chests made from it have both.
  findings.Require(GachaData || price.quantity == 0, Where(), "a chest needs its GachaData");
}

void ShopChest::OnStart() {
  BoxLooks::ShowAmount(price, *imgPriceIcon, *tmpPrice);
  if (tmpPriceX10) tmpPriceX10->SetText(Extentions::ToShortString(price.quantity * kBulkDraws));
  btnRewardAd->onClick.Add(this, [this] { OnClickRewardAd(); });
  if (btnBuyX10) btnBuyX10->onClick.Add(this, [this] { Buy(true); });
  LoadButtonRewardState();
}

void ShopChest::AddReward() {
  std::vector<CardBoxData> drawn;
  for (int draw = 0; draw < Draws(); ++draw) {
    const UnitCardId kind = Extentions::GetRandomElement(GameExtentions::Roll(GachaData->groups).cards);
    // Repeated cards are merged: draws of A, B, A become two A and one B, revealed as two boxes
    // rather than three.
    if (const auto box = std::ranges::find(drawn, kind, &CardBoxData::cardId); box != drawn.end()) {
      ++box->quantity;
    } else {
      drawn.emplace_back(kind, 1);
    }
  }
  UserDataHelper::AddMultiReward(drawn);
  GameRewardPanel::Instance().OpenMultiRewardItem(ToBoxes({}, drawn));
  EventDispatcherExtension::PostEvent(EventID::OPEN_CHEST, Draws());
}

void ShopChest::Buy(bool bulk) {
  isX10 = bulk;
  // The qualified name matters: a plain OnClickBuy() would dispatch to this class's override,
  // which calls Buy again without end.
  ShopItem::OnClickBuy();
}

void ShopChest::OnClickRewardAd() {
  Log::Info("ShowRewardVideo");
  AdMediation::ShowRewardVideo(this, [this] { OnVideoCompleted(); });
}

void ShopChest::OnVideoCompleted() {
  EventDispatcherExtension::PostEvent(EventID::VIEW_RV_COMPLETE, 1);
  SpendVideoDraw(chestType);
  // An earlier bulk press leaves the flag set, even if the player could not pay, and the video
  // would then give ten cards.
  isX10 = false;
  AddReward();
  GameSaver::SaveAtEndOfFrame();
  // Comes after the spending, so the button goes dead once the last draw is used.
  LoadButtonRewardState();
}
