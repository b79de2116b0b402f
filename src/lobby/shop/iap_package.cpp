/*
 * Turns a press on a pack into its rewards, a reveal and a saved mark that it was taken. The mark
 * is written for every pack, but only a once-only pack reads it, to hide itself at start and after
 * purchase.
 */
#include "lobby/shop/iap_package.h"

#include "data/rewards/user_data_helper.h"
#include "data/save/game_saver.h"
#include "engine/content/findings.h"
#include "engine/store/prefs.h"
#include "framework/core/game_analytics.h"
#include "framework/events/event_dispatcher.h"
#include "lobby/rewards/game_reward_panel.h"
#include "platform/analytics/analytics_events.h"

void IapPackage::OnCompleted(const std::string& /*receipt*/) {
  GameAnalytics::Report(AnalyticsEvents::kPurchase);
  EventDispatcherExtension::PostEvent(EventID::USER_BUY_SHOP_ITEM);
  UserDataHelper::AddMultiReward(rewardData.currencies, rewardData.cards);
  GameRewardPanel::Instance().OpenMultiRewardItem(ToBoxes(rewardData.currencies, rewardData.cards));
  // Must come before CheckOnceTime, which reads this mark to decide whether to hide the pack.
  SavedBuy();
  CheckOnceTime();
  GameSaver::SaveAtEndOfFrame();
}

void IapPackage::CheckOnceTime() {
  if (isOnceTime && Prefs::GetInt(packageId) == 1) Owner().SetActive(false);
}

void IapPackage::SavedBuy() const { Prefs::SetInt(packageId, 1); }

void IapPackage::Check(Findings& findings) const {
  // Packs with the same id share one mark, so ids also need to differ.
  findings.Require(!packageId.empty(), Where(), "a pack needs a packageId, under which it is saved");
}

void IapPackage::OnCreate() {
  if (btnBuy) btnBuy->onClick.Add(this, [this] { OnCompleted(); });
}
