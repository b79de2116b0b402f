#pragma once

#include "platform/ads/banner_view.h"
#include "services/ads/base_ad.h"

namespace Zelkor::Mediation {

// A banner that appears as soon as it has loaded. A failed load is not tried again, and a show completes whenever
// the player opens the banner.
class AdmobBannerAd final : public BaseAd {
 public:
  AdmobBannerAd(std::string adUnitId, AdSize size, AdPosition position);

  bool IsAvailable() override { return view != nullptr; }
  void DestroyBanner();

 private:
  void CallShow() override;
  void CallRequest() override {}
  void CallAddEvent() override;

  void OnLoaded();
  void OnLoadFailed(const std::string& cause);
  void OnOpened();
  void OnClosed();
  void OnPaid(const AdValue& value);

  std::unique_ptr<BannerView> view;
};

}  // namespace Zelkor::Mediation
