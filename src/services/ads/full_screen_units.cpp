/*
 * Runs the load and show cycle of full-screen ads. Request schedules a delayed load, OnDelayOver
 * starts it, and OnLoadAnswer either keeps the ad or counts a failure and requests again. Events
 * of the kept ad come back through the callbacks set in CallAddEvent, and the end of a show leads
 * through the base class to the next Request. The two formats differ in their Kind and in how they
 * treat a close: an interstitial completes at once, a rewarded ad is settled later.
 */
#include "services/ads/full_screen_units.h"

#include "engine/content/scenes.h"
#include "services/ads/ad_conversions.h"
#include "services/ads/ads_event_executor.h"

namespace Zelkor::Mediation {

float FullScreenUnit::GetRetryTime(int retry) {
  // No failures give 0.1 s, three give 4 s and seven give 64 s. Any count outside the table, a
  // negative one included, also gives 64 s.
  return retry >= 0 && retry < std::ssize(retryTimes) ? retryTimes[retry] : retryTimes.back();
}

void FullScreenUnit::Request() {
  // The flag stays set from the scheduling until OnLoadAnswer, so repeated IsAvailable calls
  // during the wait or the load don't start a second one.
  if (requesting) return;
  // Nothing is scheduled on this path, so the next attempt has to come from another call to
  // Request or IsAvailable.
  if (!HouseAds::IsReachable()) return Log::Info("Request failed: No internet available.");
  requesting = true;
  const float delay = GetRetryTime(retryCounting);
  Log::Info("{} Request: delay={}s, retry={}", tag, delay, retryCounting);
  // The unit owns the task, and the task's callback holds the unit only weakly; a strong hold
  // would keep both alive in a cycle.
  delayRequestTask = std::make_shared<DelayTask>(delay, Callback(&FullScreenUnit::OnDelayOver));
  delayRequestTask->Start();
  AdsEventExecutor::AddTask(delayRequestTask);
}

bool FullScreenUnit::IsAvailable() {
  if (ad && ad->CanShow()) return true;
  Request();
  return false;
}

void FullScreenUnit::OnDelayOver() {
  AdsEventExecutor::Remove(delayRequestTask);
  CallRequest();
}

void FullScreenUnit::CallRequest() {
  if (ad) {
    Log::Info("Destroying {} ad.", kind.noun);
    // The member is emptied before Destroy runs, so IsAvailable finds no ad until the new one has
    // arrived.
    std::exchange(ad, nullptr)->Destroy();
  }
  Log::Info("Loading {} ad.", kind.noun);
  HouseAds::Load(kind.format, adUnitId, Callback(&FullScreenUnit::OnLoadAnswer));
}

void FullScreenUnit::OnLoadAnswer(std::shared_ptr<FullScreenAd> loaded, AdError error) {
  const std::string format = ToString(kind.format);
  // Cleared before the failure branch, because the Request made there would otherwise return at
  // its first check.
  requesting = false;
  if (error || !loaded) {
    if (error) {
      Log::Error("{} ad failed to load an ad with error : {}", format, *error);
    } else {
      Log::Error("Unexpected error: {} load event fired with null ad and null error.", format);
    }
    // Counted before Request reads it for the delay: the first failure in a row leads to a wait of
    // 1 s, the second to 2 s.
    ++retryCounting;
    Request();
    LogEvent(fmt::format("On{}AdLoadFailedEvent", format));
    return;
  }
  ad = std::move(loaded);
  LogEvent(fmt::format("On{}AdLoadedEvent with responseInfo: {}", format, ad->ResponseInfo()));
  // The events are set on the ad itself, so it must already be stored in the member.
  CallAddEvent();
  // A success ends the row of failures, and the next request waits 0.1 s again.
  retryCounting = 0;
  OnAdLoadSuccess(kBlankInfo);
  (AdMediation::Events().*kind.loaded)(kind.loadedInfo);
}

void FullScreenUnit::CallAddEvent() {
  ad->events = {.onPaid = Callback(&FullScreenUnit::OnPaid),
                .onOpened = Callback(&FullScreenUnit::OnOpened),
                .onClosed = Callback(&FullScreenUnit::OnClosed),
                .onShowFailed = Callback(&FullScreenUnit::OnShowFailed)};
}

void FullScreenUnit::OnOpened() {
  LogEvent(kind.openedEvent);
  OnAdShowed(kBlankInfo);
  (AdMediation::Events().*kind.displayed)(&kBlankInfo);
}

void FullScreenUnit::OnShowFailed(const std::string& error) {
  LogEvent("OnAdFullScreenContentFailed With ErrorInfo " + error);
  // The caller's failed callback runs and the next load is requested before the shared event is
  // raised.
  OnAdShowFailed(error, kBlankInfo);
  (AdMediation::Events().*kind.failed)(error, &kBlankInfo);
}

void FullScreenUnit::OnPaid(const AdValue& value) {
  LogEvent(
      fmt::format("OnAdPaid With AdInfo {} {}", ToString(value), AdmobHelper::ConvertToImpression(value).ToString()));
}

AdmobVideoRewardAd::AdmobVideoRewardAd(std::string adUnitId)
    : FullScreenUnit({.format = AdFormat::Rewarded,
                      .tag = "AdmobVideoRewardAd",
                      .noun = "rewarded",
                      .openedEvent = "OnRewardedAdDisplayedEvent",
                      .loaded = &AdEvents::onVideoRewardLoadedEvent,
                      .loadedInfo = nullptr,
                      .displayed = &AdEvents::onVideoRewardDisplayedEvent,
                      .failed = &AdEvents::onVideoRewardFailedEvent},
                     std::move(adUnitId)) {}

void AdmobVideoRewardAd::CallShow() {
  // When no ad is ready, IsAvailable has already requested one; this show is not taken up again
  // once it loads.
  if (!IsAvailable()) return;
  Log::Info("Showing rewarded ad.");
  ad->Show(Callback(&AdmobVideoRewardAd::OnRewarded));
}

void AdmobVideoRewardAd::OnOpened() {
  // Each opening starts without a reward, so one left from an earlier ad cannot count for this
  // one.
  getRewarded = false;
  FullScreenUnit::OnOpened();
}

void AdmobVideoRewardAd::OnRewarded() {
  LogEvent("OnRewardedAdReceivedRewardEvent");
  // Only noted here; the caller is told in Settle, after the ad has closed.
  getRewarded = true;
}

void AdmobVideoRewardAd::OnClosed() {
  // Settled later, so that a reward reported just after the close still counts.
  AdsEventExecutor::ExecuteInUpdate(&Scenes::RunHost(), Callback(&AdmobVideoRewardAd::Settle));
  LogEvent("OnAdFullScreenContentClosed");
}

void AdmobVideoRewardAd::Settle() {
  LogEvent("OnAdFullScreenContentClosed in ExecuteInUpdate");
  // Read and cleared before OnCompleted, which runs the caller's code and requests the next ad.
  const bool rewarded = std::exchange(getRewarded, false);
  OnCompleted(rewarded, "", kBlankInfo);
  if (rewarded) {
    AdMediation::Events().onVideoRewardCompletedEvent("", &kBlankInfo);
  } else {
    AdMediation::Events().onVideoRewardFailedEvent(kClosedEarly, &kBlankInfo);
  }
}

AdmobInterstitialAd::AdmobInterstitialAd(std::string adUnitId)
    : FullScreenUnit({.format = AdFormat::Interstitial,
                      .tag = "AdmobInterstitialAd",
                      .noun = "interstitial",
                      .openedEvent = "OnAdFullScreenContentOpened",
                      .loaded = &AdEvents::onInterstitialLoadedEvent,
                      .loadedInfo = &kBlankInfo,
                      .displayed = &AdEvents::onInterstitialDisplayedEvent,
                      .failed = &AdEvents::onInterstitialFailedEvent},
                     std::move(adUnitId)) {}

void AdmobInterstitialAd::CallShow() {
  if (IsAvailable()) ad->Show();
}

void AdmobInterstitialAd::OnClosed() {
  LogEvent("OnAdFullScreenContentClosed");
  // There is no reward to wait for, so each close counts as completed.
  OnCompleted(true, "", kBlankInfo);
  AdMediation::Events().onInterstitialCompletedEvent("", &kBlankInfo);
}

}  // namespace Zelkor::Mediation
