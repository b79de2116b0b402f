/*
 * The contract between AdMediation and an ad provider, with an implementation that does nothing.
 * AdMediation has already bound the callbacks to their owner, so an implementation only has to
 * choose which to call and when.
 */
#pragma once

#include "services/ads/ad_info.h"

namespace Zelkor::Mediation {

// What AdMediation forwards to. Either callback of a show may be empty.
class IAdMediationHandler {
 public:
  // Lets a handler be destroyed through this interface.
  virtual ~IAdMediationHandler() = default;

  virtual void Init() = 0;
  virtual void ShowTestSuite() = 0;

  // Not const, because asking may start a load.
  virtual bool IsRewardVideoAvailable() = 0;
  // Test a callback before calling it: an empty std::function throws when called.
  virtual void ShowRewardVideo(AdCallback onCompleted, AdCallback onFailed) = 0;
  virtual void LoadRewardVideo() = 0;

  virtual bool IsInterstitialAvailable() = 0;
  virtual void ShowInterstitial(AdCallback onCompleted, AdCallback onFailed) = 0;
  virtual void LoadInterstitial() = 0;

  virtual void ShowBanner(AdCallback onCompleted, AdCallback onFailed) = 0;
  // Both overloads are pure, so a handler has to answer the placed form as well as the default
  // one.
  virtual void ShowBanner(BannerPosition position, bool isAdaptive, BannerSize size, int width, int height,
                          AdCallback onCompleted, AdCallback onFailed) = 0;
  virtual void DestroyBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DisplayBanner() = 0;
};

// Has no ads, and calls no callback.
class DefaultAdMediationHandler : public IAdMediationHandler {
 public:
  void Init() override {}
  void ShowTestSuite() override {}
  bool IsRewardVideoAvailable() override { return false; }
  // Neither outcome is reported, so code that waits for one before going on would wait for ever;
  // ask for availability first.
  void ShowRewardVideo(AdCallback, AdCallback) override {}
  void LoadRewardVideo() override {}
  bool IsInterstitialAvailable() override { return false; }
  void ShowInterstitial(AdCallback, AdCallback) override {}
  void LoadInterstitial() override {}
  void ShowBanner(AdCallback, AdCallback) override {}
  void ShowBanner(BannerPosition, bool, BannerSize, int, int, AdCallback, AdCallback) override {}
  void DestroyBanner() override {}
  void HideBanner() override {}
  void DisplayBanner() override {}
};

}  // namespace Zelkor::Mediation
