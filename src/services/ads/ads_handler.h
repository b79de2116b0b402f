#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/consent.h"
#include "platform/ads/house_ads.h"
#include "services/ads/ad_mediation_handler.h"
#include "services/ads/singletons.h"

namespace Zelkor::Mediation {

class AdmobBannerAd;
class BaseAd;

// The handler behind AdMediation. Init asks for consent, starts the provider and then keeps a rewarded ad and an
// interstitial ready. A step that fails is logged and ends the chain: the game goes on without ads.
class AdmobMediation : public SingletonFreeAlive<AdmobMediation>, public IAdMediationHandler {
 public:
  void Init() override;
  void ShowTestSuite() override;

  bool IsRewardVideoAvailable() override;
  void ShowRewardVideo(AdCallback onCompleted, AdCallback onFailed) override;
  void LoadRewardVideo() override;

  bool IsInterstitialAvailable() override;
  void ShowInterstitial(AdCallback onCompleted, AdCallback onFailed) override;
  void LoadInterstitial() override;

  void ShowBanner(AdCallback onCompleted, AdCallback onFailed) override;
  void DestroyBanner() override;
  // These three are not supported, and only say so in the log.
  void ShowBanner(BannerPosition, bool, BannerSize, int, int, AdCallback, AdCallback) override;
  void HideBanner() override;
  void DisplayBanner() override;

  const std::string& InterstitialAdUnitId() const { return androidInterstitialAdId; }
  const std::string& RewardedAdUnitId() const { return androidVideoAdId; }
  const std::string& BannerAdUnitId() const { return androidBannerAdId; }

 private:
  void OnAwake() override;

  // A member as a callback that any thread may call; the member itself runs on the main loop.
  template <class... Args>
  std::function<void(Args...)> OnMainLoop(void (AdmobMediation::*step)(Args...));

  // The start-up chain, in order.
  void OnConsentUpdated(AdError error);
  void OnFormLoaded(std::optional<Consent::Form> form, AdError error);
  void OnFormDismissed(AdError error);
  void QueueProviderStart();
  void StartProvider();
  void OnProviderStarted(HouseAds::StartStatus status);

  bool enableTestDevices = false;
  std::vector<std::string> deviceIds;
  // The units in use on every system. An empty one leaves its format out.
  std::string androidInterstitialAdId, androidVideoAdId, androidBannerAdId;
  // Kept for other builds, and never read.
  std::string androidInterstitialAdTestId, androidVideoAdTestId, androidBannerAdTestId;
  std::string iosInterstitialAdId, iosVideoAdId, iosBannerAdId;
  std::string iosInterstitialAdTestId, iosVideoAdTestId, iosBannerAdTestId;
  bool isAgeRestrictedUser = false;
  std::string maxAdContent = "MA";
  BannerSize defaultBannerSize = BannerSize::BANNER;
  BannerPosition defaultBannerPosition = BannerPosition::BOTTOM_CENTER;

  std::shared_ptr<BaseAd> rewardedAd, interstitialAd;
  std::shared_ptr<AdmobBannerAd> bannerAd;
  bool isInitialized = false;

  FIELDS(AdmobMediation, enableTestDevices, deviceIds, androidInterstitialAdId, androidVideoAdId, androidBannerAdId,
         androidInterstitialAdTestId, androidVideoAdTestId, androidBannerAdTestId, iosInterstitialAdId, iosVideoAdId,
         iosBannerAdId, iosInterstitialAdTestId, iosVideoAdTestId, iosBannerAdTestId, isAgeRestrictedUser, maxAdContent,
         defaultBannerSize, defaultBannerPosition, kInspectOnly, isInitialized)
};

}  // namespace Zelkor::Mediation
