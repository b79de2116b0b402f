#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "platform/ads/ad_faults.h"

ENUM(AdFormat, Rewarded, Interstitial);
ENUM(AdPrecision, Unknown, Estimated, Precise);

// What an impression earned. A house ad earns precisely nothing.
struct AdValue {
  int64_t micros = 0;
  AdPrecision precision = AdPrecision::Precise;
};

std::string ToString(const AdValue& value);

// One loaded ad, good for one showing: a card with a game tip that covers the screen and holds game time.
// Its events are raised on the main loop.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  struct Events {
    std::function<void(const AdValue&)> onPaid;
    Action onOpened;
    Action onClosed;
    std::function<void(const std::string&)> onShowFailed;
  };

  explicit FullScreenAd(AdFormat format) : format_(format) {}

  bool CanShow() const { return !spent_; }
  // A rewarded ad calls `onReward` when its countdown ends; closed before that, it never does.
  void Show(Action onReward = {});
  // It can no longer be shown, and raises nothing more.
  void Destroy();
  std::string ResponseInfo() const;

  Events events;

 private:
  AdFormat format_;
  bool spent_ = false;
};

// The game's own ad provider. Call it on the main loop; it answers later, never inside the call.
namespace HouseAds {

struct Configuration {
  std::vector<std::string> testDeviceIds;
  bool childDirected = false;
  std::string maxContentRating;
};

struct Settings {
  // Game time is held under an ad whatever this says.
  bool pauseInBackground = false;
  // While false, Start and Load may answer on another thread.
  bool raiseEventsOnMainLoop = false;
  Configuration configuration;
};

struct Adapter {
  std::string name;
  std::string state;
};
using StartStatus = std::optional<std::vector<Adapter>>;

Settings& Config();
// House ads need no internet, so only a fault makes this false.
bool IsReachable();
// No status means that it failed.
void Start(std::function<void(StartStatus)> onStarted);

// Why no ad of any format can load now: the provider has not started, or the player has not consented.
AdError WhyNoAds();
void Load(AdFormat format, const std::string& adUnitId,
          std::function<void(std::shared_ptr<FullScreenAd>, AdError)> onLoaded);

// Shows the provider's state, and answers once that is closed or has failed to open.
void OpenInspector(std::function<void(AdError)> onClosed);

}  // namespace HouseAds
