/*
 * Keeps the caller's two callbacks for a show and settles them when the derived class reports how
 * it ended. Show stores the callbacks and hands over to CallShow; the outcome comes back through
 * OnCompleted or OnAdShowFailed, which tell the caller first and then request the next ad.
 */
#include "services/ads/base_ad.h"

#include "engine/core/log.h"

namespace Zelkor::Mediation {
namespace {

// By value, because a callback may start another show and so replace itself.
void Tell(AdCallback callback, const std::string& text, const AdInfo& adInfo) {
  if (callback) callback(text, &adInfo);
}

}  // namespace

void BaseAd::Show(AdCallback onCompleted, AdCallback onFailed) {
  // Both are stored before CallShow, so an outcome reported during that call reaches the new
  // caller and not the previous one.
  onShowCompleted = std::move(onCompleted);
  onShowFailed = std::move(onFailed);
  CallShow();
}

void BaseAd::OnAdLoadSuccess(const AdInfo& adInfo) { Log::Info("{} LoadedSuccessfully. Ready to show", adInfo.adUnit); }

void BaseAd::OnAdShowed(const AdInfo& adInfo) { Log::Info("{} Showed", adInfo.adUnit); }

void BaseAd::OnAdShowFailed(const std::string& errorMsg, const AdInfo& adInfo) {
  Log::Info("{} FailedToShow: {}", adInfo.adUnit, errorMsg);
  Tell(onShowFailed, errorMsg, adInfo);
  Request();
}

void BaseAd::OnCompleted(bool complete, const std::string& placement, const AdInfo& adInfo) {
  Log::Info("{} Closed completed={} Call Request new one.", adInfo.adUnit, complete ? "True" : "False");
  // With complete false the failed callback gets kClosedEarly, whatever the placement says.
  Tell(complete ? onShowCompleted : onShowFailed, complete ? placement : kClosedEarly, adInfo);
  Request();
}

void BaseAd::LogEvent(std::string_view event) const { Log::Info("[AdMediation-{}]: {} got {}", tag, adUnitId, event); }

}  // namespace Zelkor::Mediation
