/*
 * Takes a banner from its first load to its removal. A show wires the view's events to the members
 * here and starts a load, and the view goes on screen only when that load is reported. A failed
 * load or an opening goes both to the base class and to the shared ad events; a payment goes to
 * the shared events alone.
 */
#include "services/ads/banner_unit.h"

#include "services/ads/ad_conversions.h"
#include "services/ads/ad_mediation.h"

namespace Zelkor::Mediation {

AdmobBannerAd::AdmobBannerAd(std::string adUnitId, AdSize size, AdPosition position)
    : BaseAd("AdmobBannerAd", std::move(adUnitId)), view(std::make_unique<BannerView>(size, position)) {}

void AdmobBannerAd::DestroyBanner() {
  if (!view) return;
  Log::Info("Destroying banner ad.");
  // The view is made only in the constructor, so from here on IsAvailable is false and CallShow
  // returns at once.
  view.reset();
}

void AdmobBannerAd::CallShow() {
  if (!view) return;
  // The listeners are set before the load starts, so that its answer finds them in place.
  CallAddEvent();
  view->Load();
}

void AdmobBannerAd::CallAddEvent() {
  view->Listen({.onPaid = Callback(&AdmobBannerAd::OnPaid),
                .onOpened = Callback(&AdmobBannerAd::OnOpened),
                .onClosed = Callback(&AdmobBannerAd::OnClosed),
                .onLoaded = Callback(&AdmobBannerAd::OnLoaded),
                .onLoadFailed = Callback(&AdmobBannerAd::OnLoadFailed)});
}

void AdmobBannerAd::OnLoaded() {
  LogEvent("OnAdLoadedEvent");
  OnAdLoadSuccess(kBlankInfo);
  view->Show();
}

void AdmobBannerAd::OnLoadFailed(const std::string& cause) {
  LogEvent("OnAdLoadFailedEvent");
  // The base class answers with Request, which ends in the empty CallRequest of this class, so no
  // new load follows.
  OnAdLoadFailed(cause);
  AdMediation::Events().onBannerFailedEvent(cause);
}

void AdmobBannerAd::OnOpened() {
  LogEvent("OnAdFullScreenContentOpened");
  OnCompleted(true, "", kBlankInfo);
  AdMediation::Events().onBannerCompletedEvent(adUnitId, &kBlankInfo);
}

void AdmobBannerAd::OnClosed() { LogEvent("OnAdFullScreenContentClosed"); }

void AdmobBannerAd::OnPaid(const AdValue& value) {
  LogEvent("OnAdPaid With AdInfo " + ToString(value));
  AdMediation::Events().onAdRevenuePaidEvent(AdmobHelper::ConvertToImpression(value));
}

}  // namespace Zelkor::Mediation
