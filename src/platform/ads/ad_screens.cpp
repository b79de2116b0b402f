#include "platform/ads/ad_screens.h"

#include "engine/content/assets.h"
#include "engine/content/findings.h"
#include "engine/core/app.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace {

struct Showings {
  Ref<AdScreen> current;
  size_t count = 0;
};

template <class T>
T& OpenCopy(const std::string& name) {
  T& screen = Instantiate(Assets::Required<T>("Prefabs/Services/" + name));
  screen.Owner().KeepAcrossScenes();
  return screen;
}

// Switched off as well as destroyed, so that nothing on it can be pressed a second time.
void CloseOn(Button& button, Component& screen, Action afterwards) {
  button.onClick.Add(&screen, [&screen, afterwards = std::move(afterwards)] {
    screen.Owner().SetActive(false);
    screen.Owner().Destroy();
    afterwards();
  });
}

}  // namespace

void ConsentScreen::Open(std::function<void(bool)> onAnswered) {
  auto& form = OpenCopy<ConsentScreen>("ConsentForm");
  CloseOn(*form.accept, form, std::bind_front(onAnswered, true));
  CloseOn(*form.decline, form, std::bind_front(onAnswered, false));
}

void AdScreen::Open(AdFormat format, Action onReward, Action onClosed) {
  auto& card = OpenCopy<AdScreen>("AdCard");
  card.ShowNextTip();
  CloseOn(*card.close, card, std::move(onClosed));
  if (format == AdFormat::Rewarded) {
    card.StartRoutine(card.CountDown(std::move(onReward)));
  } else {
    card.AllowClosing();
  }
}

bool AdScreen::IsShowing() { return static_cast<bool>(PerRun<Showings>().current); }

void AdScreen::Check(Findings& findings) const {
  findings.Require(tips && !tips->Children().empty(), Where(), "An ad card needs at least one tip");
}

void AdScreen::OnEnable() {
  PerRun<Showings>().current = this;
  Time::SetHeld(true);
}

void AdScreen::OnDisable() {
  PerRun<Showings>().current = nullptr;
  Time::SetHeld(false);
}

void AdScreen::ShowNextTip() {
  // Starting from the clock varies the tips between runs without drawing on the rules' random numbers.
  const auto first = static_cast<size_t>(App::Options().now.time_since_epoch() / std::chrono::seconds(1));
  const size_t shown = (first + PerRun<Showings>().count++) % tips->Children().size();
  for (size_t i = 0; i < tips->Children().size(); ++i) tips->Child(i).SetActive(i == shown);
}

Routine AdScreen::CountDown(Action onReward) {
  waiting->SetActive(true);
  for (float left = rewardSeconds; left > 0; left -= Time::RealDelta()) {
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    progress->SetFill(1 - left / rewardSeconds);
    co_await Wait::NextFrame();
  }
  waiting->SetActive(false);
  earned->SetActive(true);
  AllowClosing();
  if (onReward) onReward();
}

void AdScreen::AllowClosing() { close->Owner().Get<Image>()->SetSprite(safeCloseFace); }

Object& AdBannerScreen::Open(AdSize size, AdPosition position, Action onTap) {
  auto& banner = OpenCopy<AdBannerScreen>("AdBanner");
  Rect& box = *banner.strip->Owner().Get<Rect>();
  box.size = banner.sizes.at(size);
  box.anchor = banner.anchors.at(position);
  banner.strip->onClick.Add(&banner, std::move(onTap));
  return banner.Owner();
}

void AdInspectorScreen::Open(std::string state, Action onClosed) {
  auto& inspector = OpenCopy<AdInspectorScreen>("AdInspector");
  inspector.report->SetText(std::move(state));
  CloseOn(*inspector.close, inspector, std::move(onClosed));
}
