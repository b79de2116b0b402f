/*
 * The static front for ads: it passes each request to the current handler and keeps the run's
 * event signals. Before a show's callbacks go to the handler, Owned ties them to the entity that
 * asked, so handlers need not know about owners. Init has to come first, as it makes the executor
 * that carries queued answers back to the main loop.
 */
#include "services/ads/ad_mediation.h"

#include "engine/core/per_run.h"
#include "services/ads/ads_event_executor.h"

namespace Zelkor::Mediation {
namespace {

// Guarded, so that a caller's failure cannot keep the next ad from loading.
AdCallback Owned(Ref<const Entity> owner, AdCallback callback) {
  // An empty callback stays empty, so a handler can still test for it; a wrapper would always look
  // set.
  if (!callback) return {};
  return [owner, callback = std::move(callback)](const std::string& text, const AdInfo* info) {
    // The owner is checked when the callback runs, not when the show is requested. A null owner
    // fails the same check, so callbacks given with one never run.
    if (owner) Guarded(owner.Get(), [&] { callback(text, info); });
  };
}

}  // namespace

AdEvents& AdMediation::Events() { return PerRun<AdEvents>(); }

void AdMediation::Init() {
  // Made before the handler starts, because actions queued by its first steps run only when an
  // executor updates.
  AdsEventExecutor::Initialize();
  CurrentHandler().Init();
}

void AdMediation::ShowTestSuite() { CurrentHandler().ShowTestSuite(); }

bool AdMediation::IsRewardVideoAvailable() { return CurrentHandler().IsRewardVideoAvailable(); }

void AdMediation::ShowRewardVideo(const Entity* owner, AdCallback onCompleted, AdCallback onFailed) {
  CurrentHandler().ShowRewardVideo(Owned(owner, std::move(onCompleted)), Owned(owner, std::move(onFailed)));
}

void AdMediation::ShowRewardVideo(const Entity* owner, Action onCompleted) {
  // The wrapper is never empty, even around an empty `onCompleted`, hence the test inside it. No
  // failure callback is passed, so a refused show is silent for this caller.
  ShowRewardVideo(owner, [onCompleted = std::move(onCompleted)](const std::string&, const AdInfo*) {
    if (onCompleted) onCompleted();
  });
}

void AdMediation::LoadRewardVideo() { CurrentHandler().LoadRewardVideo(); }

bool AdMediation::IsInterstitialAvailable() { return CurrentHandler().IsInterstitialAvailable(); }

void AdMediation::ShowInterstitial(const Entity* owner, AdCallback onCompleted, AdCallback onFailed) {
  CurrentHandler().ShowInterstitial(Owned(owner, std::move(onCompleted)), Owned(owner, std::move(onFailed)));
}

void AdMediation::LoadInterstitial() { CurrentHandler().LoadInterstitial(); }

void AdMediation::ShowBanner(const Entity* owner, AdCallback onCompleted, AdCallback onFailed) {
  CurrentHandler().ShowBanner(Owned(owner, std::move(onCompleted)), Owned(owner, std::move(onFailed)));
}

void AdMediation::ShowBanner(const Entity* owner, BannerPosition position, bool isAdaptive, BannerSize size, int width,
                             int height, AdCallback onCompleted, AdCallback onFailed) {
  CurrentHandler().ShowBanner(position, isAdaptive, size, width, height, Owned(owner, std::move(onCompleted)),
                              Owned(owner, std::move(onFailed)));
}

// These three take no owner, so any caller acts on whichever banner the handler holds.
void AdMediation::DestroyBanner() { CurrentHandler().DestroyBanner(); }
void AdMediation::HideBanner() { CurrentHandler().HideBanner(); }
void AdMediation::DisplayBanner() { CurrentHandler().DisplayBanner(); }

}  // namespace Zelkor::Mediation
