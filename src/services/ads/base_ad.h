#pragma once

#include <memory>

#include "services/ads/ad_info.h"

namespace Zelkor::Mediation {

// One ad unit: loads an ad, shows it, and tells the caller how that ended. It must be held by a shared_ptr.
class BaseAd : public std::enable_shared_from_this<BaseAd> {
 public:
  virtual ~BaseAd() = default;

  virtual void Request() { CallRequest(); }
  virtual bool IsAvailable() = 0;
  // The callbacks stay until the next show.
  void Show(AdCallback onCompleted, AdCallback onFailed);

 protected:
  // `tag` names the class in the log.
  BaseAd(std::string tag, std::string adUnitId) : tag(std::move(tag)), adUnitId(std::move(adUnitId)) {}

  virtual void CallShow() = 0;
  virtual void CallRequest() = 0;
  virtual void CallAddEvent() = 0;

  virtual void OnAdLoadSuccess(const AdInfo& adInfo);
  void OnAdLoadFailed(const std::string& /*errorMsg*/) { Request(); }
  void OnAdOpening(const ImpressionData&) {}
  void OnAdShowed(const AdInfo& adInfo);
  // Both call the caller back and then ask for the next ad.
  void OnAdShowFailed(const std::string& errorMsg, const AdInfo& adInfo);
  void OnCompleted(bool complete, const std::string& placement, const AdInfo& adInfo);

  void LogEvent(std::string_view event) const;

  // A member as a callback for the provider, which may answer after this unit is gone.
  template <class Unit, class... Args>
  std::function<void(Args...)> Callback(void (Unit::*member)(Args...)) {
    return [weak = weak_from_this(), member](Args... args) {
      if (const auto self = weak.lock()) (static_cast<Unit&>(*self).*member)(args...);
    };
  }

  static constexpr char kClosedEarly[] = "is closed";
  // The provider says nothing about its ads.
  static inline const AdInfo kBlankInfo;

  const std::string tag;
  const std::string adUnitId;

 private:
  AdCallback onShowCompleted;
  AdCallback onShowFailed;
};

}  // namespace Zelkor::Mediation
