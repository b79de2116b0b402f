#pragma once

#include "engine/core/signal.h"
#include "framework/core/handler_manager.h"
#include "services/ads/ad_mediation_handler.h"

namespace Zelkor::Mediation {

// Raised on the main loop. The text is the placement or, for a failure, the reason.
struct AdEvents {
  using Notice = Signal<const AdInfo*>;
  using Outcome = Signal<const std::string&, const AdInfo*>;

  Notice onVideoRewardLoadedEvent, onVideoRewardDisplayedEvent;
  Outcome onVideoRewardCompletedEvent, onVideoRewardFailedEvent;

  Notice onInterstitialLoadedEvent, onInterstitialDisplayedEvent;
  Outcome onInterstitialCompletedEvent, onInterstitialFailedEvent;

  Signal<const ImpressionData&> onAdRevenuePaidEvent;
  // Its text is the ad unit.
  Outcome onBannerCompletedEvent;
  Signal<const std::string&> onBannerFailedEvent;
};

// The game's one way to ads. A show's callbacks belong to `owner`, and never run once that is gone.
//   AdMediation::ShowRewardVideo(this, [this] { Grant(); });
//   AdMediation::Events().onVideoRewardLoadedEvent.Add(this, [this](const AdInfo*) { Refresh(); });
class AdMediation : public HandlerManager<AdMediation, IAdMediationHandler, DefaultAdMediationHandler> {
 public:
  static AdEvents& Events();

  // Asks for consent and starts the provider, over the following frames.
  static void Init();
  static void ShowTestSuite();

  // A false answer starts a load, unless one is under way.
  static bool IsRewardVideoAvailable();
  // `onCompleted` runs at most once: after the video has closed, and only if it was watched to its end.
  static void ShowRewardVideo(const Entity* owner, AdCallback onCompleted, AdCallback onFailed = {});
  static void ShowRewardVideo(const Entity* owner, Action onCompleted);
  static void LoadRewardVideo();

  static bool IsInterstitialAvailable();
  // The ad outlives a change of scene.
  static void ShowInterstitial(const Entity* owner = nullptr, AdCallback onCompleted = {}, AdCallback onFailed = {});
  static void LoadInterstitial();

  static void ShowBanner(const Entity* owner = nullptr, AdCallback onCompleted = {}, AdCallback onFailed = {});
  static void ShowBanner(const Entity* owner, BannerPosition position, bool isAdaptive, BannerSize size, int width,
                         int height, AdCallback onCompleted = {}, AdCallback onFailed = {});
  static void DestroyBanner();
  static void HideBanner();
  static void DisplayBanner();
};

}  // namespace Zelkor::Mediation

using Zelkor::Mediation::AdMediation;
