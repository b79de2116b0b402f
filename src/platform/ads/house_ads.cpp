/*
 * Plays the part of an ad network with ads of its own. Start must succeed and consent be obtained
 * before Load hands out an ad, and each ad can be shown once. Settings, the started flag and the
 * load counts live in one per-run Provider. Answers to Start, Load and the inspector's refusal go
 * through Answer, which may use another thread, while a shown ad's events come on the main loop.
 */
#include "platform/ads/house_ads.h"

#include <fmt/format.h>

#include "engine/core/per_run.h"
#include "platform/ads/ad_screens.h"
#include "platform/ads/consent.h"

namespace {

constexpr char kNotStarted[] = "The ad provider has not started.";

struct Provider {
  HouseAds::Settings settings;
  bool started = false;
  // Counted for the inspector's report.
  std::map<std::string, int> loadsByUnit;
};

Provider& State() { return PerRun<Provider>(); }

// The setting only permits another thread; SendAdAnswer uses one if the faults ask for it too.
void Answer(Action answer) { SendAdAnswer(std::move(answer), !State().settings.raiseEventsOnMainLoop); }

// Events are optional, and calling an empty std::function would throw, so unset ones are skipped.
template <class Event, class... Args>
void Raise(Event event, const Args&... args) {
  if (event) event(args...);
}

}  // namespace

std::string ToString(const AdValue& value) {
  return fmt::format("{} micros ({})", value.micros, ToString(value.precision));
}

void FullScreenAd::Show(Action onReward) {
  // The callbacks below hold this, so the ad lives until its card closes or its failure is told,
  // even if the caller lets go of it.
  const auto self = shared_from_this();
  AdError error = AdFaults::Get().show;
  // Trying is enough to spend the ad, even when the show then fails. Later reasons replace earlier
  // ones: a spent ad shown while a card is up reports the other ad.
  if (std::exchange(spent_, true)) error = "The ad has been used.";
  if (AdScreen::IsShowing()) error = "Another ad is on the screen.";
  if (error) return SendAdAnswer([self, error] { Raise(self->events.onShowFailed, *error); }, false);

  AdScreen::Open(format_, std::move(onReward), [self] { Raise(self->events.onClosed); });
  Raise(events.onOpened);
  Raise(events.onPaid, AdValue{});
}

void FullScreenAd::Destroy() {
  spent_ = true;
  // A card still on the screen can close after this. It then finds onClosed empty, and Raise skips
  // it.
  events = {};
}

std::string FullScreenAd::ResponseInfo() const { return fmt::format("house card ({})", ToString(format_)); }

namespace HouseAds {

Settings& Config() { return State().settings; }

bool IsReachable() { return !AdFaults::Get().offline; }

void Start(std::function<void(StartStatus)> onStarted) {
  StartStatus status;
  // Starting again with the fault set turns a started provider back off.
  State().started = !AdFaults::Get().startFails;
  // On failure the status stays empty, and that is how the callback can tell.
  if (State().started) status.emplace({Adapter{"HouseAds", "Ready"}});
  Answer(std::bind_front(std::move(onStarted), std::move(status)));
}

AdError WhyNoAds() {
  // The first obstacle found is the one reported: the start, then consent, then a load fault set
  // by a test. Banners ask here too.
  if (!State().started) return kNotStarted;
  if (Consent::Status() != ConsentStatus::Obtained) return "The player has not consented to ads.";
  return AdFaults::Get().load;
}

void Load(AdFormat format, const std::string& adUnitId,
          std::function<void(std::shared_ptr<FullScreenAd>, AdError)> onLoaded) {
  // Counted before the outcome is known, so failed loads are included.
  ++State().loadsByUnit[adUnitId];
  const AdError error = WhyNoAds();
  // With emptyLoadAnswer set, the ad is null and so is the error, so a caller must test the ad
  // itself.
  const auto ad = error || AdFaults::Get().emptyLoadAnswer ? nullptr : std::make_shared<FullScreenAd>(format);
  Answer(std::bind_front(std::move(onLoaded), ad, error));
}

void OpenInspector(std::function<void(AdError)> onClosed) {
  // When refused, no screen opens and the callback gets the error. Otherwise it is called on
  // closing, without one.
  if (!State().started) return Answer(std::bind_front(std::move(onClosed), kNotStarted));
  const Configuration& configuration = Config().configuration;
  std::string report = fmt::format("Consent: {}\nContent rating: {}\nChild-directed: {}\nTest devices: {}",
                                   ToString(Consent::Status()), configuration.maxContentRating,
                                   configuration.childDirected, fmt::join(configuration.testDeviceIds, ", "));
  for (const auto& [unit, loads] : State().loadsByUnit) report += fmt::format("\nLoads of {}: {}", unit, loads);
  // The report is a snapshot: loads made while the inspector is open do not appear in it.
  AdInspectorScreen::Open(report, std::bind_front(std::move(onClosed), std::nullopt));
}

}  // namespace HouseAds
