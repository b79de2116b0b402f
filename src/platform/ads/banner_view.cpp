/*
 * Shows a banner strip and reports on it through the events given to Listen. Deferred answers and
 * taps hold the events weakly, so after the view is gone they do nothing.
 */
#include "platform/ads/banner_view.h"

#include "platform/ads/ad_screens.h"

namespace {

Action Raiser(std::weak_ptr<BannerView::Events> events, Action BannerView::Events::*event) {
  return [=] {
    if (const auto live = events.lock()) (*live.*event)();
  };
}

}  // namespace

BannerView::~BannerView() {
  if (strip_) strip_->Destroy();
}

void BannerView::Load() {
  // The reason is worked out now, at the call, though the answer comes a frame later.
  const auto answer = [weak = std::weak_ptr(events_), error = HouseAds::WhyNoAds()] {
    if (const auto events = weak.lock()) error ? events->onLoadFailed(*error) : events->onLoaded();
  };
  SendAdAnswer(answer, false);
}

void BannerView::Show() {
  // A second Show keeps the strip that is up, and raises no second onPaid.
  if (strip_) return;
  const auto onTap = [opened = Raiser(events_, &Events::onOpened), closed = Raiser(events_, &Events::onClosed)] {
    // One card at a time: a tap while another is up is ignored.
    if (AdScreen::IsShowing()) return;
    AdScreen::Open(AdFormat::Interstitial, {}, closed);
    opened();
  };
  strip_ = &AdBannerScreen::Open(size_, position_, onTap);
  // The temporary copy keeps the events alive during the call, even if the handler destroys the
  // view.
  std::shared_ptr(events_)->onPaid({});
}
