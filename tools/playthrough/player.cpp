/*
 * Turns the wishes of a player, such as pressing a named button, into waits and taps on the
 * harness. Nearly all waiting goes through `Await`, which looks, taps away an interruption and
 * lets the game run for a moment, until its condition holds or its patience ends. Each such moment
 * is a `Pause`, which also looks for faults, so an exception caught by the game ends the run soon
 * after it happens.
 */
#include "playthrough/player.h"

#include <nlohmann/json.hpp>

#include "engine/content/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "harness/inspector.h"
#include "harness/interruptions.h"
#include "harness/sight.h"
#include "services/ads/ad_mediation.h"

namespace {

// Seconds.
constexpr double kGlance = 0.2;
constexpr double kAfterATap = 0.5;
constexpr double kCalm = 0.8;
constexpr double kPatience = 120;

// A widget can be visible and still lie under another, so this asks what a tap at its point would
// hit and whether both lead to the same button.
bool WouldGetTheTap(const Object& widget) {
  const auto point = Sight::PointOn(widget);
  const Ref<Object> hit = point ? Ui::HitTest(*point) : nullptr;
  return hit && hit->GetInParents<Button>() == widget.GetInChildren<Button>();
}

}  // namespace

Player::Player(const RunOptions& options, Style playStyle, bool printsFights)
    : style(playStyle), diary(options.now, printsFights), game_(options), wakingTime_(options.now) {}

void Player::OpenTheGame() {
  game_.Start();
  isRunning_ = true;
  game_.Frames();
  // The first level's tutorial starts one on each replay, which the player closes at once.
  AdMediation::Events().onVideoRewardCompletedEvent.Add(&Scenes::RunHost(),
                                                        [this](const auto&...) { hasWatchedAVideo_ = true; });
  Await("the first scene to end", [this] { return Scene() != kFirstScene; });
  Settle();
}

void Player::CloseTheGame() {
  // Cleared before quitting, so that a failure from here on asks for no picture of a closed game.
  isRunning_ = false;
  Require(game_.Quit(), "the game could not be saved");
  RequireNoFault();
}

// With a start at 18:00 and `options.now` at 20:00 the same day, the waking time moves to 18:00
// the next day and 22 hours are noted as time away. The clock has to be set before the game opens
// again.
void Player::Sleep() {
  CloseTheGame();
  while (wakingTime_ <= game_.options.now) wakingTime_ += std::chrono::days(1);
  diary.NoteTimeAway(wakingTime_ - game_.options.now);
  game_.options.now = wakingTime_;
  OpenTheGame();
}

void Player::RequireNoFault() const {
  for (const std::string& error : game_.CaughtErrors()) Require(false, "the game caught an exception: " + error);
  Require(!hasWatchedAVideo_, "a rewarded video was watched");
}

void Player::Pause(double seconds) {
  game_.RunFor(seconds);
  RequireNoFault();
}

// The condition is tried before anything else, so nothing is tapped and no time passes if it
// already holds. It may be called many times, and callers use it to act as well as to look.
void Player::Await(std::string_view what, const std::function<bool()>& condition) {
  for (const double deadline = Time::ExactReal() + kPatience; !condition(); Pause(kGlance)) {
    Require(Time::ExactReal() < deadline, fmt::format("waited in vain for {}", what));
    Interruptions::TapAwayOne(game_);
  }
}

// Closing a screen starts the calm anew: if one is closed at second 10, this returns at 10.8 at
// the earliest.
void Player::Settle() {
  double calmSince = Time::ExactReal();
  Await("the screen to come free", [&] {
    if (Interruptions::IsCovered()) {
      Interruptions::CloseAScreen(game_);
      calmSince = Time::ExactReal();
    }
    return Time::ExactReal() >= calmSince + kCalm;
  });
}

// Turns the wheel by one step at most. `Press` calls it again at every glance until the widget's
// centre is inside the list's view.
void Player::ScrollTo(const Object& widget) {
  const Ref<ScrollView> list = widget.GetInParents<ScrollView>();
  if (!list || !Sight::IsShown(list->Owner())) return;
  const Bounds view = Rect::ScreenBoundsOf(list->Owner());
  const Vec2 centre = Rect::ScreenBoundsOf(widget).Center();
  if (!view.Contains(centre)) game_.Wheel(list, centre.y > view.max.y ? 2 : -2);
}

void Player::Press(const Object& widget) {
  const Ref<const Object> target = &widget;
  Await(widget.Label(), [&] {
    ScrollTo(*target);
    return WouldGetTheTap(*target);
  });
  game_.Tap(widget);
  Pause(kAfterATap);
}

void Player::Press(const std::string& ref) { Press(Inspector::ObjectAt(ref)); }

// Judges the button as it is now and does not wait for it to appear, but once it is offered,
// `Press` may still wait for the way to be free.
bool Player::PressIfOffered(const std::string& ref) {
  const Object& button = Inspector::ObjectAt(ref);
  if (!button.IsActive() || !button.Get<Button>()->interactable) return false;
  Press(button);
  return true;
}

bool Player::Shot(const std::string& pngFile) const {
  if (isRunning_) game_.Shot(pngFile);
  return isRunning_;
}

bool Player::Sees(const std::string& ref) const { return Sight::IsShown(Inspector::ObjectAt(ref)); }

Json Player::Read(const std::string& ref) const { return game_.Get(ref); }
