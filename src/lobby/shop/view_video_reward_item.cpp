/*
 * Lets a press on the button show a video, and pays the reward once the video completes. The base
 * class runs the whole sequence, and its subclasses supply the daily count, which lives in the
 * profile and not in the item.
 */
#include "lobby/shop/view_video_reward_item.h"

#include "data/game_data.h"
#include "data/rewards/user_data_helper.h"
#include "data/save/game_saver.h"
#include "framework/events/event_dispatcher.h"
#include "framework/util/extentions.h"
#include "lobby/rewards/game_reward_panel.h"
#include "services/ads/ad_mediation.h"

namespace {

BOProfile& Profile() { return GameData::UserData().BOProfile; }

}  // namespace

void ViewVideoRewardItem::OnCreate() {
  btnViewVideo->onClick.Add(this, [this] { AdMediation::ShowRewardVideo(this, [this] { OnVideoCompleted(); }); });
  UpdateButtonState();
}

void ViewVideoRewardItem::OnStart() {
  tmpRewardNumber->SetText(Extentions::ToShortString(reward.quantity));
  UpdateButtonState();
}

void ViewVideoRewardItem::OnVideoCompleted() {
  EventDispatcherExtension::PostEvent(EventID::VIEW_RV_COMPLETE, 1);
  RewardToday();
  // AddMultiReward and ToBoxes take a collection, so the single reward is wrapped in one.
  const std::array boxes{reward};
  UserDataHelper::AddMultiReward(boxes);
  GameSaver::SaveAtEndOfFrame();
  GameRewardPanel::Instance().OpenMultiRewardItem(ToBoxes(boxes));
  // RewardToday has lowered the count by now: if it was 1 it is 0, and the button goes dead.
  UpdateButtonState();
}

bool ViewAdsRewardGem::AvailableToday() const { return Profile().AdsRewardGemCount() > 0; }
void ViewAdsRewardGem::RewardToday() { Profile().SetAdsRewardGemCount(Profile().AdsRewardGemCount() - 1); }

bool ViewAdsRewardGold::AvailableToday() const { return Profile().AdsRewardGoldCount() > 0; }
void ViewAdsRewardGold::RewardToday() { Profile().SetAdsRewardGoldCount(Profile().AdsRewardGoldCount() - 1); }
