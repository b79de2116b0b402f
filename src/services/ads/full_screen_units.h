#pragma once

#include <array>

#include "platform/ads/house_ads.h"
#include "services/ads/ad_mediation.h"
#include "services/ads/base_ad.h"
#include "services/ads/delay_task.h"

namespace Zelkor::Mediation {

// Keeps one full-screen ad ready: a used one is replaced, and a failed load is tried again after ever longer waits.
class FullScreenUnit : public BaseAd {
 public:
  // Seconds of game time before a load, by the number of failures in a row.
  static float GetRetryTime(int retry);

  // Schedules a load, unless one is under way or there is no internet.
  void Request() override;
  // A false answer makes a request.
  bool IsAvailable() override;

 protected:
  // What differs between the formats besides behaviour.
  struct Kind {
    AdFormat format;
    const char* tag;
    const char* noun;
    const char* openedEvent;
    AdEvents::Notice AdEvents::*loaded;
    const AdInfo* loadedInfo;
    AdEvents::Notice AdEvents::*displayed;
    AdEvents::Outcome AdEvents::*failed;
  };

  FullScreenUnit(const Kind& kind, std::string adUnitId) : BaseAd(kind.tag, std::move(adUnitId)), kind(kind) {}

  virtual void OnOpened();
  virtual void OnClosed() = 0;

  std::shared_ptr<FullScreenAd> ad;

 private:
  static constexpr std::array retryTimes{0.1f, 1.f, 2.f, 4.f, 8.f, 16.f, 32.f, 64.f};

  void CallRequest() override;
  void CallAddEvent() override;
  void OnDelayOver();
  void OnLoadAnswer(std::shared_ptr<FullScreenAd> loaded, AdError error);
  void OnShowFailed(const std::string& error);
  void OnPaid(const AdValue& value);

  const Kind kind;
  bool requesting = false;
  int retryCounting = 0;
  std::shared_ptr<DelayTask> delayRequestTask;
};

class AdmobVideoRewardAd final : public FullScreenUnit {
 public:
  explicit AdmobVideoRewardAd(std::string adUnitId);

 private:
  void CallShow() override;
  void OnOpened() override;
  void OnRewarded();
  void OnClosed() override;
  void Settle();

  bool getRewarded = false;
};

class AdmobInterstitialAd final : public FullScreenUnit {
 public:
  explicit AdmobInterstitialAd(std::string adUnitId);

 private:
  void CallShow() override;
  void OnClosed() override;
};

}  // namespace Zelkor::Mediation
