/*
 * Runs the game step by step for a caller: input is queued, then a frame is run so that the game
 * can take it in. Frames moves the game on, and RunFor, the waits and the gestures are built on
 * it. Start, Quit and Restart own the engine's life and carry the clock and the caught errors from
 * one run to the next. Start has to come before anything that runs a frame or loads a scene.
 */
#include "harness/harness.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/content/documents.h"
#include "engine/content/scenes.h"
#include "engine/draw/screenshot.h"
#include "engine/draw/text.h"
#include "engine/store/prefs.h"
#include "harness/inspector.h"
#include "harness/sight.h"

namespace {

// Keeps the rounding of a sum of frames from costing one more.
constexpr double kClockSlack = 1e-6;
constexpr double kRestBeforeRelease = 0.3;

std::chrono::milliseconds ToMilliseconds(double seconds) {
  return std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
}

}  // namespace

void Harness::Start(const std::string& scene, const Action& prepare) {
  // A game that still runs is quit first, which also moves `options.now` on to its clock for the
  // new one.
  Quit();
  firstScene_ = scene;
  skippedTo_.clear();
  engine_.emplace(options);
  AddGameTypes();
  // Runs once the engine exists but before the scene loads, so the scene starts with what it has
  // set up.
  if (prepare) prepare();
  Load(scene);
}

void Harness::StartAt(const std::string& scene, const Action& prepare) {
  Start(kFirstScene, [&] {
    Prefs::SetInt("ads_consent", 1);
    if (prepare) prepare();
  });
  Frames();
  skippedTo_ = scene;
  Load(scene);
}

bool Harness::Quit() {
  if (!engine_) return true;
  // The errors are collected after the engine has quit, to include those of quitting, and before
  // the reset, because CaughtErrors reads the engine's list only while there is an engine.
  const bool saved = engine_->Quit();
  earlierErrors_ = CaughtErrors();
  options.now = Time::Utc();
  engine_.reset();
  return saved;
}

void Harness::Restart(double secondsAway) {
  Quit();
  options.now += ToMilliseconds(secondsAway);
  // The copy is needed because Start clears `skippedTo_` while StartAt still uses the name it was
  // given by reference.
  skippedTo_.empty() ? Start(firstScene_) : StartAt(std::string(skippedTo_));
}

void Harness::RequireRunning() const {
  if (!engine_) throw std::logic_error("the game has not been started");
}

void Harness::Frames(int count) {
  RequireRunning();
  for (int i = 0; i < count; ++i) RunFrame(*engine_, 1.0 / Time::FrameRate());
}

void Harness::RunFor(double seconds) {
  std::ignore = WaitUntil([] { return false; }, seconds);
}

bool Harness::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
  const double end = Time::ExactReal() + limitSeconds - kClockSlack;
  // The condition comes before the clock, so one that already holds costs no frame, and one that
  // comes true in the last frame still counts.
  while (!condition()) {
    if (Time::ExactReal() >= end) return false;
    Frames();
  }
  return true;
}

bool Harness::WaitForScene(std::string_view name, double limitSeconds) {
  return WaitUntil([&] { return Scene() == name; }, limitSeconds);
}

bool Harness::WaitForText(std::string_view words, double limitSeconds) {
  return WaitUntil([&] { return Shows(words); }, limitSeconds);
}

void Harness::Tap(const Spot& spot) {
  Down(spot);
  Up();
}

void Harness::Down(const Spot& spot) {
  // One finger cannot go down twice.
  if (Input::UiPointer().held) Up();
  // As a player does, it lets a screen that has just gone take its last taps before it taps the world. A shield
  // that outstays that would swallow the tap unseen.
  if (spot.IsInWorld() && !WaitUntil([] { return !Input::IsShielded(); }, 1)) {
    const Vec2 point = spot.Point();
    throw std::runtime_error(fmt::format(
        "the tap on the world at ({:.0f}, {:.0f}) pixels from the top left is still shielded after a second", point.x,
        Screen::Size().y - point.y));
  }
  Input::QueueDown(pointer_ = spot.Point());
  Frames();
}

void Harness::Move(const Spot& spot) {
  Input::QueueMove(pointer_ = spot.Point());
  Frames();
}

void Harness::Up() {
  Input::QueueUp(pointer_);
  Frames();
}

void Harness::Drag(const Spot& from, const Spot& to, double seconds) {
  Down(from);
  // At 60 frames a second, 0.5 seconds make 30 steps: 29 in the loop and the last by Move, which
  // also sets `pointer_` for the release. With one step or none the loop is skipped, so nothing is
  // divided by zero.
  const int steps = RoundToInt(static_cast<float>(seconds * Time::FrameRate()));
  for (int step = 1; step < steps; ++step) {
    Input::QueueMove(from.Point() +
                     (to.Point() - from.Point()) * (static_cast<float>(step) / static_cast<float>(steps)));
    Frames();
  }
  Move(to);
  RunFor(kRestBeforeRelease);
  Up();
}

void Harness::Wheel(const Spot& spot, float notches) {
  // Queued ahead of Move, whose frame then delivers both the wheel and the pointer.
  Input::QueueWheel(notches);
  Move(spot);
}

void Harness::PressKey(Key key) {
  // Press and release each get a frame of their own, so the game can see the key held.
  for (const bool down : {true, false}) {
    Input::QueueKey(key, down);
    Frames();
  }
}

Json Harness::Get(std::string_view ref) const { return Inspector::Get(ref); }
Json Harness::All(std::string_view type) const { return Inspector::All(type); }
void Harness::Set(std::string_view ref, const Json& value) { Inspector::Set(ref, value); }

std::vector<std::string> Harness::Texts() const {
  std::vector<std::string> texts;
  for (const Ref<Text>& text : Sight::ShownTexts()) texts.push_back(text->PlainText());
  return texts;
}

bool Harness::Shows(std::string_view words) const { return static_cast<bool>(Sight::FindText(words)); }
bool Harness::Shows(const Object& object) const { return Sight::IsShown(object); }

const std::string& Harness::Scene() const { return Scenes::ActiveName(); }

void Harness::Load(const std::string& scene) {
  RequireRunning();
  if (scene.find('/') != std::string::npos || !Documents::Find("Scenes/" + scene)) {
    throw std::runtime_error(fmt::format("there is no scene '{}'", scene));
  }
  // The engine only reports a scene that cannot be built, and stays in the old one.
  const Ref<Component> oldScene = &Scenes::SceneHost();
  engine_->LoadScene(scene);
  // The reference turns false once its component is gone; if the old host still lives, the load
  // failed and the latest error says why.
  if (oldScene) throw std::runtime_error(Errors::Caught().back());
}

void Harness::SetClock(UtcTime now) { Time::SetUtc(now); }

void Harness::SetWindowShown(bool shown) {
  RequireRunning();
  engine_->SetShown(shown);
}

std::vector<std::string> Harness::CaughtErrors() const {
  std::vector<std::string> errors = earlierErrors_;
  if (engine_) std::ranges::copy(Errors::Caught(), std::back_inserter(errors));
  return errors;
}

void Harness::Shot(const std::string& pngFile) const { Screenshot::Take().SavePng(pngFile); }

UtcTime ParseUtc(const std::string& text) {
  using namespace std::chrono;
  unsigned y = 0, m = 0, d = 0, hour = 0, minute = 0, zoneHour = 0, zoneMinute = 0;
  double second = 0;
  int used = 0;
  // %n is not counted in the result, and `used` stays 0 when the read fails early, so the substr
  // below stays in range.
  const bool read =
      std::sscanf(text.c_str(), "%4u-%2u-%2uT%2u:%2u:%lf%n", &y, &m, &d, &hour, &minute, &second, &used) == 6;
  const std::string zone = text.substr(static_cast<size_t>(used));
  char sign = '+';
  const bool zoned = zone.empty() || zone == "Z" ||
                     (zone.size() == 6 && std::sscanf(zone.c_str(), "%c%2u:%2u", &sign, &zoneHour, &zoneMinute) == 3);
  const year_month_day date{year{static_cast<int>(y)}, month{m}, day{d}};
  // The negated range of seconds also refuses a NaN, which %lf accepts.
  if (!read || !zoned || (sign != '+' && sign != '-') || !date.ok() || hour > 23 || minute > 59 ||
      !(second >= 0 && second < 60)) {
    throw std::runtime_error(fmt::format("'{}' is not a time like 2026-03-05T10:00:00Z", text));
  }
  // Local time minus its offset is UTC: 10:00 at +02:00 is 08:00, and 10:00 at -05:00 is 15:00.
  const minutes offset = (hours{zoneHour} + minutes{zoneMinute}) * (sign == '-' ? -1 : 1);
  return sys_days{date} + hours{hour} + minutes{minute} + ToMilliseconds(second) - offset;
}
