/*
 * Puts up the provider's screens, each a fresh copy of a template that removes itself when one of
 * its closing buttons is pressed; the banner is the exception, and its caller destroys it. Results
 * come back through the callbacks given to Open. A full-screen card registers itself in a per-run
 * slot and holds game time while enabled, so IsShowing and the hold follow the card's own life.
 */
#include "platform/ads/ad_screens.h"

#include <algorithm>

#include "engine/content/assets.h"
#include "engine/content/findings.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/store/prefs.h"

namespace {

// Stores the index of the tip to show next, not of the last one shown.
constexpr char kNextTipKey[] = "ad_next_tip";

struct Showings {
  Ref<AdScreen> current;
};

template <class T>
T& OpenCopy(const std::string& name) {
  // Required is asked for the component type, so the caller gets the screen itself and not a bare
  // object.
  T& screen = Instantiate(Assets::Required<T>("Prefabs/Services/" + name));
  screen.Owner().KeepAcrossScenes();
  return screen;
}

// Switched off as well as destroyed, so that nothing on it can be pressed a second time.
void CloseOn(Button& button, Component& screen, Action afterwards) {
  button.onClick.Add(&screen, [&screen, afterwards = std::move(afterwards)] {
    screen.Owner().SetActive(false);
    screen.Owner().Destroy();
    // Runs last, so when the caller hears of it the card is already disabled, IsShowing is false,
    // and another ad can open.
    afterwards();
  });
}

}  // namespace

void ConsentScreen::Open(std::function<void(bool)> onAnswered) {
  auto& form = OpenCopy<ConsentScreen>("ConsentForm");
  // Both buttons lead to the one callback, with the answer bound in advance.
  CloseOn(*form.accept, form, std::bind_front(onAnswered, true));
  CloseOn(*form.decline, form, std::bind_front(onAnswered, false));
}

void AdScreen::Open(AdFormat format, Action onReward, Action onClosed) {
  auto& card = OpenCopy<AdScreen>("AdCard");
  card.ShowNextTip();
  // Wired before the countdown starts, so a rewarded card can be closed early. AllowClosing later
  // changes the button's face, not whether it works.
  CloseOn(*card.close, card, std::move(onClosed));
  if (format == AdFormat::Rewarded) {
    card.StartRoutine(card.CountDown(std::move(onReward)));
  } else {
    // An interstitial has nothing to lose, so it gets the safe face at once, and its onReward is
    // not used.
    card.AllowClosing();
  }
}

bool AdScreen::IsShowing() { return static_cast<bool>(PerRun<Showings>().current); }

void AdScreen::Check(Findings& findings) const {
  findings.Require(tips && !tips->Children().empty(), Where(), "An ad card needs at least one tip");
}

void AdScreen::OnEnable() {
  PerRun<Showings>().current = this;
  // The card's own countdown runs on real time, so the hold does not stop it.
  Time::SetHeld(true);
}

void AdScreen::OnDisable() {
  PerRun<Showings>().current = nullptr;
  Time::SetHeld(false);
}

void AdScreen::ShowNextTip() {
  // In turn, and the place is kept from run to run, so no tip comes again before all the others have shown.
  const size_t count = tips->Children().size();
  // The stored number may not fit the present tips: with 3 of them, 4 becomes 1, and a negative
  // one counts as 0. Check demands at least one tip, as the remainder by zero is undefined.
  const size_t shown = static_cast<size_t>(std::max(Prefs::GetInt(kNextTipKey), 0)) % count;
  // After the last tip it wraps: with 3 tips, showing index 2 stores 0.
  Prefs::SetInt(kNextTipKey, static_cast<int>((shown + 1) % count));
  for (size_t i = 0; i < count; ++i) tips->Child(i).SetActive(i == shown);
}

Routine AdScreen::CountDown(Action onReward) {
  waiting->SetActive(true);
  for (float left = rewardSeconds; left > 0; left -= Time::RealDelta()) {
    // Rounded up, so the number stays above 0 until the wait is over: of 5 seconds, 3.8 left reads
    // 4, with the bar at 0.24.
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    progress->SetFill(1 - left / rewardSeconds);
    co_await Wait::NextFrame();
  }
  waiting->SetActive(false);
  earned->SetActive(true);
  AllowClosing();
  // The card is still open here. The reward is reported when it is earned, ahead of the closing.
  if (onReward) onReward();
}

void AdScreen::AllowClosing() { close->Owner().Get<Image>()->SetSprite(safeCloseFace); }

Object& AdBannerScreen::Open(AdSize size, AdPosition position, Action onTap) {
  auto& banner = OpenCopy<AdBannerScreen>("AdBanner");
  Rect& box = *banner.strip->Owner().Get<Rect>();
  // A size or position missing from the template's maps makes at() throw.
  box.size = banner.sizes.at(size);
  box.anchor = banner.anchors.at(position);
  // The tap is passed on without closing, so a banner can be tapped again and again.
  banner.strip->onClick.Add(&banner, std::move(onTap));
  return banner.Owner();
}

void AdInspectorScreen::Open(std::string state, Action onClosed) {
  auto& inspector = OpenCopy<AdInspectorScreen>("AdInspector");
  inspector.report->SetText(std::move(state));
  CloseOn(*inspector.close, inspector, std::move(onClosed));
}
