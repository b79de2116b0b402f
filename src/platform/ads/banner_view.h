#pragma once

#include "engine/core/object.h"
#include "platform/ads/house_ads.h"

ENUM(AdSize, Banner, Leaderboard, MediumRectangle);
ENUM(AdPosition, TopLeft, Top, TopRight, Center, BottomLeft, Bottom, BottomRight);

// A strip that lies over every scene from Show until the view is destroyed. A tap opens a full-screen card.
// Its events are raised on the main loop, and end with the view.
class BannerView {
 public:
  struct Events {
    std::function<void(const AdValue&)> onPaid;
    Action onOpened;
    Action onClosed;
    Action onLoaded;
    std::function<void(const std::string&)> onLoadFailed;
  };

  BannerView(AdSize size, AdPosition position) : size_(size), position_(position) {}
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;
  ~BannerView();

  // Comes before the other two, with all five events set.
  void Listen(Events events) { events_ = std::make_shared<Events>(std::move(events)); }
  void Load();
  void Show();

 private:
  AdSize size_;
  AdPosition position_;
  // Whatever answers later holds this weakly.
  std::shared_ptr<Events> events_;
  Ref<Object> strip_;
};
