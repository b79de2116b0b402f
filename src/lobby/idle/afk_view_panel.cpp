/*
 * Shows the idle clock and the pending rewards, and passes the claim buttons on to GameAFKManager.
 * InitUI rebuilds the list and the rates, while a timer refreshes just the clock and the buttons
 * between rebuilds. The panel keeps no amounts of its own: each refresh asks the manager again.
 */
#include "lobby/idle/afk_view_panel.h"

#include "framework/util/extentions.h"
#include "lobby/rewards/box_looks.h"
#include "services/ads/ad_mediation.h"

namespace {

// The ordinary claim shows from ten minutes on: at 599 seconds it is hidden, at 600 it is there.
constexpr int kLeastSecondsToClaim = 600;

void ShowBox(const ConsumableBoxData& box, Image& icon, Text& amount, const char* suffix = "") {
  icon.SetSprite(BoxLooks::IconOf(box));
  amount.SetText(Extentions::ToShortString(box.quantity) + suffix);
}

}  // namespace

void AFKElement::InitUI() {
  BaseElementUI::InitUI();
  ShowBox(Data()->consumableBox, *imgIcon, *tmpNumber);
}

void AFKViewPanel::OnCreate() {
  // Twice a second is enough for a clock that counts in seconds.
  clockTimer = {Time::Now(), 0.5f};
  BaseStoreElementPanel::OnCreate();
  btnClaim->onClick.Add(this, [this] {
    GameAFKManager::Instance().CollectReward();
    InitUI();
  });
  btnQuickClaim->onClick.Add(this, [this] {
    GameAFKManager::Instance().CollectQuickReward();
    InitUI();
  });
  btnQuickClaimRV->onClick.Add(this, [this] {
    // The claim sits in the callback, so the tap by itself spends nothing.
    AdMediation::ShowRewardVideo(this, [this] {
      GameAFKManager::Instance().CollectQuickReward();
      // It may have taken the free claim, or the last of all.
      ShowClockAndButtons();
    });
    InitUI();
  });
}

void AFKViewPanel::InitUI() {
  const auto& manager = GameAFKManager::Instance();
  Init(manager.GetRewardByTime(manager.GetTimeAFK()), {});
  // These are the configured rates, without the level's bonus or its unlock filter. With fewer
  // than two rows at() throws, which is why GameAFKManager::Check asks for two.
  ShowBox(manager.rewardPerHour.at(0).consumableBox, *imgIcon1, *tmpReward1, STR_H);
  ShowBox(manager.rewardPerHour.at(1).consumableBox, *imgIcon2, *tmpReward2, STR_H);
  // At once, or a second tap on the free button would spend a video claim without its video.
  ShowClockAndButtons();
}

void AFKViewPanel::OnUpdate() {
  if (!clockTimer.IsWaitEnough()) return;
  ShowClockAndButtons();
  clockTimer.SetTimeCurrent();
}

void AFKViewPanel::ShowClockAndButtons() {
  const auto& manager = GameAFKManager::Instance();
  const int seconds = manager.GetTimeAFK();
  tmpTimer->SetText(Extentions::GetFormattedTimerShort(std::chrono::seconds(seconds)));
  btnClaim->Owner().SetActive(seconds >= kLeastSecondsToClaim);
  // Both quick claims wait for the first ordinary claim, which already pays the quick time.
  btnQuickClaim->Owner().SetActive(!manager.IsFirstCollect() && manager.FreeNumberQuickToday() > 0);
  btnQuickClaimRV->interactable = !manager.IsFirstCollect() && manager.NumberQuickToday() > 0;
}
