/*
 * Sells currency packs that grow with campaign progress, and gives away a daily free one. Both
 * grant through AddReward, but the free pack replaces OnClickBuy, so it skips the price check, the
 * charge and the purchase event.
 */
#include "lobby/shop/shop_gold_item.h"

#include "data/game_data.h"
#include "data/save/game_saver.h"
#include "lobby/rewards/box_looks.h"
#include "lobby/rewards/game_reward_panel.h"

namespace {

constexpr float kGrowthPerChapter = 0.35f;

bool IsFreePackAvailable() { return GameData::UserData().BOProfile.IsAvailableRewardTodayLogin(); }

}  // namespace

// Growth is linear and rounded down. A pack of 50 in chapter 4 has three chapters passed: 50 +
// floor(52.5) = 102. In chapter 1 it stays 50.
int ShopGoldItem::GetRewardQuantity() const {
  const auto passed = static_cast<float>(GameData::UserData().BOCampaignProgress.CurrChapterEasy() - 1);
  return reward.quantity + FloorToInt(passed * kGrowthPerChapter * static_cast<float>(reward.quantity));
}

void ShopGoldItem::OnStart() {
  if (reward.quantity > 0) {
    BoxLooks::ShowTimes({reward.consumable, GetRewardQuantity()}, *imgRewardIcon, *tmpRewardCount);
  }
  if (price.quantity > 0) BoxLooks::ShowTimes(price, *imgPriceIcon, *tmpPriceCount);
}

void ShopGoldItem::AddReward() {
  const ConsumableBoxData pack(reward.consumable, GetRewardQuantity());
  GameData::UserData().BOConsumable.Add(pack);
  GameRewardPanel::Instance().OpenSingleRewardItem(pack);
}

void ShopFreeGoldItem::OnClickBuy() {
  if (!IsFreePackAvailable()) return;
  // Cleared before the grant, so another press stops at the check above; UpdateText also reads
  // this flag.
  GameData::UserData().BOProfile.SetIsAvailableRewardTodayLogin(false);
  UpdateText();
  AddReward();
  GameSaver::SaveAtEndOfFrame();
  Owner().SetActive(false);
}

void ShopFreeGoldItem::OnCreate() {
  ShopGoldItem::OnCreate();
  tmpButton = btnBuy->Owner().GetInChildren<Text>(Inactive::Include);
  Owner().SetActive(IsFreePackAvailable());
}

void ShopFreeGoldItem::UpdateText() { tmpButton->SetTerm(IsFreePackAvailable() ? STR_COLLECT : STR_COLLECTED); }
