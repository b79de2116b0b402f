/*
 * Runs the ad provider behind AdMediation. Init begins a chain of asynchronous steps: consent
 * update, consent form if one is needed, provider start, first loads. Answers to these steps pass
 * through AdsEventExecutor, so the next step runs on the main loop and is dropped if this
 * component is gone. A failed step logs and ends the chain with isInitialized still false, so a
 * later Init can begin again. After that the component holds one rewarded unit, one interstitial
 * unit and at most one banner.
 */
#include "services/ads/ads_handler.h"

#include "services/ads/ad_conversions.h"
#include "services/ads/ads_event_executor.h"
#include "services/ads/banner_unit.h"
#include "services/ads/full_screen_units.h"

namespace Zelkor::Mediation {
namespace {

// A unit is null until Init makes it, and stays null when its ad id is empty; both count as not
// ready.
bool IsReady(const std::shared_ptr<BaseAd>& unit) { return unit && unit->IsAvailable(); }

void ShowIfReady(const std::shared_ptr<BaseAd>& unit, AdCallback onCompleted, AdCallback onFailed,
                 const char* refusal) {
  if (IsReady(unit)) {
    unit->Show(std::move(onCompleted), std::move(onFailed));
  } else if (onFailed) {
    // The refusal is reported inside the caller's own call, with no AdInfo, and not in a later
    // frame.
    onFailed(refusal, nullptr);
  }
}

}  // namespace

template <class... Args>
std::function<void(Args...)> AdmobMediation::OnMainLoop(void (AdmobMediation::*step)(Args...)) {
  // The Ref is made here, on the main loop, and the callback only copies it, which is what the
  // executor asks of other threads. The raw `this` is used only after the executor has found the
  // receiver alive. The arguments move into the bound call because they must last until the next
  // update.
  return [this, receiver = Ref<const Entity>(this), step](Args... args) {
    AdsEventExecutor::ExecuteInUpdate(receiver, std::bind_front(step, this, std::move(args)...));
  };
}

// Requests to AdMediation can reach this component only after it has awoken, so Init must not be
// called before then.
void AdmobMediation::OnAwake() { AdMediation::SetHandler(Ref<IAdMediationHandler>(this)); }

void AdmobMediation::Init() {
  if (isInitialized) return;
  // An empty id switches its format off: the unit stays null, and the load and show methods below
  // allow for that.
  if (!androidVideoAdId.empty()) rewardedAd = std::make_shared<AdmobVideoRewardAd>(androidVideoAdId);
  if (!androidInterstitialAdId.empty()) interstitialAd = std::make_shared<AdmobInterstitialAd>(androidInterstitialAdId);
  HouseAds::Config().pauseInBackground = true;
  HouseAds::Config().raiseEventsOnMainLoop = true;
  // The simulator is always listed, whatever the setting. Configured ids "A" and "B" give A, B,
  // SIMULATOR when test devices are enabled and just SIMULATOR when they are not.
  if (!enableTestDevices) deviceIds.clear();
  deviceIds.push_back("SIMULATOR");
  Consent::Update({.debugGeography = false, .testDeviceIds = deviceIds, .underAgeOfConsent = isAgeRestrictedUser},
                  OnMainLoop(&AdmobMediation::OnConsentUpdated));
}

void AdmobMediation::OnConsentUpdated(AdError error) {
  if (error) return Log::Error("Failed to update consent information with error: {}", *error);
  Log::Info("Consent information updated to {}. You may load the consent form.", ToString(Consent::Status()));
  // Without a form there is nothing to ask the player, so the chain goes straight on to the
  // provider.
  if (!Consent::IsFormAvailable()) return QueueProviderStart();
  Consent::LoadForm(OnMainLoop(&AdmobMediation::OnFormLoaded));
}

void AdmobMediation::OnFormLoaded(std::optional<Consent::Form> form, AdError error) {
  // The missing form decides, not the error, so the message needs a default for when no reason was
  // given.
  if (!form) {
    const std::string heading = "Failed to load consent form with error11111: ";
    const std::string message = error.value_or("unknown error");
    for (const std::string& line : {heading, message, heading + message}) Log::Error("{}", line);
    return;
  }
  Log::Info("Consent form is loaded and is ready to show.");
  // The form is shown only while consent is still required; with any other status the loaded form
  // goes unused and the provider starts.
  if (Consent::Status() != ConsentStatus::Required) return QueueProviderStart();
  form->Show(OnMainLoop(&AdmobMediation::OnFormDismissed));
}

void AdmobMediation::OnFormDismissed(AdError error) {
  if (error) return Log::Error("Failed to show consent form with error: {}", *error);
  // Any dismissal without an error leads on to the start. The player's choice is not examined
  // here.
  QueueProviderStart();
}

void AdmobMediation::QueueProviderStart() {
  // The executor takes its whole queue before running it, so an action queued by a running step
  // waits for the next update. The provider therefore starts at least one frame after the step
  // that asked for it.
  AdsEventExecutor::ExecuteInUpdate(this, [this] { StartProvider(); });
}

void AdmobMediation::StartProvider() {
  // Replaces the whole configuration, and does so before Start so that the provider has it from
  // the beginning. The device list is the one Init completed.
  HouseAds::Config().configuration = {
      .testDeviceIds = deviceIds, .childDirected = isAgeRestrictedUser, .maxContentRating = maxAdContent};
  HouseAds::Start(OnMainLoop(&AdmobMediation::OnProviderStarted));
}

void AdmobMediation::OnProviderStarted(HouseAds::StartStatus status) {
  if (!status) return Log::Error("The ad provider failed to start.");
  for (const auto& adapter : *status) Log::Info("Adapter {} is {}", adapter.name, adapter.state);
  Log::Info("The ad provider has started.");
  // From here on Init does nothing and ShowTestSuite opens the inspector. The first loads follow
  // at once, so that an ad can be ready before anyone asks for one.
  isInitialized = true;
  LoadInterstitial();
  LoadRewardVideo();
}

void AdmobMediation::ShowTestSuite() {
  if (!isInitialized) return;
  Log::Info("Opening ad Inspector.");
  // The callback uses nothing of this component, so it needs no receiver and does not pass through
  // OnMainLoop. It answers when the inspector has closed or failed to open.
  HouseAds::OpenInspector([](AdError error) {
    if (error) return Log::Error("Ad Inspector failed to open with error: {}", *error);
    Log::Info("Ad Inspector opened successfully.");
  });
}

bool AdmobMediation::IsRewardVideoAvailable() { return IsReady(rewardedAd); }

void AdmobMediation::ShowRewardVideo(AdCallback onCompleted, AdCallback onFailed) {
  ShowIfReady(rewardedAd, std::move(onCompleted), std::move(onFailed), "Reward Ad not available");
}

void AdmobMediation::LoadRewardVideo() {
  if (rewardedAd) rewardedAd->Request();
}

bool AdmobMediation::IsInterstitialAvailable() { return IsReady(interstitialAd); }

void AdmobMediation::ShowInterstitial(AdCallback onCompleted, AdCallback onFailed) {
  ShowIfReady(interstitialAd, std::move(onCompleted), std::move(onFailed), "Interstitial Ad not available");
}

void AdmobMediation::LoadInterstitial() {
  if (interstitialAd) interstitialAd->Request();
}

void AdmobMediation::ShowBanner(AdCallback onCompleted, AdCallback onFailed) {
  // The old banner goes first, so that two are never held at once. Each show builds a new unit
  // from the default size and position.
  DestroyBanner();
  bannerAd = std::make_shared<AdmobBannerAd>(androidBannerAdId, AdmobHelper::GetBannerSize(defaultBannerSize),
                                             AdmobHelper::GetBannerPosition(defaultBannerPosition));
  bannerAd->Show(std::move(onCompleted), std::move(onFailed));
}

void AdmobMediation::DestroyBanner() {
  // The member is cleared before the call, so a nested DestroyBanner finds nothing to do, while
  // the temporary pointer keeps the unit alive until the call returns.
  if (bannerAd) std::exchange(bannerAd, nullptr)->DestroyBanner();
}

void AdmobMediation::ShowBanner(BannerPosition, bool, BannerSize, int, int, AdCallback, AdCallback) {
  Log::Info("Coming Soon!!!");
}

void AdmobMediation::HideBanner() { Log::Info("Hiding a banner is not supported."); }

void AdmobMediation::DisplayBanner() { Log::Info("Displaying a hidden banner is not supported."); }

}  // namespace Zelkor::Mediation
