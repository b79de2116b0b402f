/*
 * Drives the game with weighted random moves and throws as soon as something is wrong. Move picks
 * a habit; the habit asks Reach what can be touched, Pick chooses a target, Note records the move,
 * and the taps and drags go in through Input. Game time passes through Frames, which adds up the
 * seconds, looks for caught errors and calls `watch`. Randomness comes from `dice`, so adding or
 * reordering a roll changes what a given seed plays.
 */
#include "monkey/monkey.h"

#include "campaign/hero/campaign_hero.h"
#include "engine/draw/camera.h"
#include "engine/draw/screenshot.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/pointer.h"

namespace {

// A wait of 20 frames is looked at after frames 8, 16 and 20.
constexpr int kFramesBetweenLooks = 8;
constexpr size_t kTrailLength = 30;
constexpr float kPictureHeight = 320;
// Enough to tap through a ten-fold chest by chance, or to sit out a video.
constexpr double kSecondsToSettle = 180;
constexpr std::string_view kClosers[] = {"Close", "Back", "Cancel", "Shade", "Next", "OK", "Claim", "Accept"};
// These end a battle or a visit, which would otherwise never last.
constexpr std::string_view kLeavers[] = {"Quit", "Reset", "Restart", "/Back"};

bool Mentions(const std::string& name, std::span<const std::string_view> words) {
  return std::ranges::any_of(words, [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

// The top object of the path, or, on a map, the screen that its overlay holds.
std::string ScreenOf(const std::string& path) {
  // "Hud/Shop/Buy" gives "Hud/Shop", and "Home/Top/Buy" gives "Home". A path with no further slash
  // is returned whole.
  return path.substr(0, path.find('/', path.starts_with("Hud/") ? path.find('/') + 1 : 0));
}

}  // namespace

void Monkey::Move() {
  // The weights must add up to the 1000 that is rolled below: with less the walk would run off the
  // table, with more the last habits would lose their share. A roll of 650 passes Play (250 left)
  // and PressAny (50 left), and stops at DoubleTap.
  static constexpr Habit kHabits[] = {
      {400, &Monkey::Play},       {200, &Monkey::PressAny},    {70, &Monkey::DoubleTap}, {30, &Monkey::TapTwoAtOnce},
      {70, &Monkey::TapAnywhere}, {60, &Monkey::DragAnywhere}, {25, &Monkey::TurnWheel}, {120, &Monkey::Idle},
      {10, &Monkey::Settle},      {8, &Monkey::Draw},          {3, &Monkey::Resize},     {2, &Monkey::ChangeDay},
      {2, &Monkey::Restart}};
  int roll = dice.Range(0, 1000);
  const Habit* habit = kHabits;
  while (roll >= habit->weight) roll -= habit++->weight;
  (this->*habit->move)();
}

void Monkey::Frames(int count) {
  for (int frame = 1; frame <= count; ++frame) {
    const double seconds = 1.0 / Time::FrameRate();
    secondsPlayed += seconds;
    secondsByScene[game.Scene()] += seconds;
    game.Frames();
    // Looked at after each frame, so the last move in the trail is the one during which the error
    // came.
    if (!Errors::Caught().empty()) throw std::runtime_error("the game caught: " + Errors::Caught().front());
    if (watch && (frame == count || frame % kFramesBetweenLooks == 0)) watch();
  }
}

// The extra frame makes Wait(0) advance the game by one frame, so a wait always runs the checks in
// Frames.
void Monkey::Wait(double seconds) { Frames(static_cast<int>(seconds * Time::FrameRate()) + 1); }

void Monkey::Note(std::string move) {
  // Counted by the first word, which is why names such as "double-tap" are hyphenated.
  ++tally[move.substr(0, move.find(' '))];
  if (trail.size() == kTrailLength) trail.erase(trail.begin());
  trail.push_back(fmt::format("{:8.2f} {}: {}", secondsPlayed, game.Scene(), move));
}

Vec2 Monkey::AnyPoint() { return Vec2{dice.Value(), dice.Value()} * Screen::Size(); }

// `targets` must not be empty. The result points into it, so the caller has to keep the list alive
// while using it.
const Reach::Target& Monkey::Pick(const std::vector<Reach::Target>& targets) {
  // A race of random times, in which what has been used often starts late.
  const Reach::Target* first = nullptr;
  float best = kInfinity;
  for (const Reach::Target& target : targets) {
    const auto uses = usesByTarget.find(target.name);
    const float wear = uses == usesByTarget.end() ? 1 : 2 + std::sqrt(static_cast<float>(uses->second));
    // An exponentially distributed time with `wear` as its mean, so the chance to win is in
    // proportion to 1 / wear. Against a fresh target (wear 1), one used four times (wear 2 + 2 =
    // 4) wins one race in five.
    const float time = -std::log(1 - dice.Value()) * wear;
    if (time < best) best = time, first = &target;
  }
  ++usesByTarget[first->name];
  return *first;
}

void Monkey::TapAt(Vec2 point) {
  Input::QueueDown(point);
  // At least one frame lies between down and up, so the game sees the press before the release.
  Frames(dice.Range(1, 4));
  Input::QueueUp(point);
  Frames(1);
}

void Monkey::DragTo(Vec2 from, Vec2 to) {
  Input::QueueDown(from);
  // Now and then slowly, so that things happen under the finger.
  const int steps = dice.Range(2, dice.Value() < 0.1f ? 120 : 12);
  for (int step = 1; step <= steps; ++step) {
    Frames(1);
    // The last step is exactly `to`, so the finger is already there when it is lifted.
    Input::QueueMove(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
  }
  Input::QueueUp(to);
  Frames(2);
}

void Monkey::Press(std::span<const std::string_view> avoiding) {
  std::vector<Reach::Target> buttons = Reach::Buttons();
  // On a calm scene the leavers are mostly left alone, or battles would seldom get far. With
  // something open they are allowed, as one may be the way out.
  const bool mayLeave = dice.Value() < 0.05f || !Reach::IsCalm();
  std::erase_if(buttons, [&](const Reach::Target& button) {
    return Mentions(button.name, avoiding) || (!mayLeave && Mentions(button.name, kLeavers));
  });
  // Waiting lets game time pass even with nothing to press, so loops that count seconds played
  // still come to an end.
  if (buttons.empty()) return Wait(0.3);
  const Reach::Target& button = Pick(buttons);
  // Noted before the tap, so that a fault during the tap finds this move in the trail.
  Note("press " + button.name);
  TapAt(button.point);
  Wait(dice.Range(0.f, 0.5f));
}

void Monkey::Play() {
  // Nothing of the interface lies over the middle of the screen, so the map or the battlefield can
  // be touched there.
  const bool isOpen = !Ui::HitTest(Screen::Size() / 2.f);
  if (const auto objects = Reach::MapObjects(); isOpen && !objects.empty()) {
    const Reach::Target& object = Pick(objects);
    Note("walk " + object.name);
    const Ref<NavAgent> legs = FindFirst<CampaignHero>()->Owner().Get<NavAgent>();
    TapAt(object.point);
    // Patience may run out before the hero arrives, so the next move can interrupt a walk. `legs`
    // is tested again each time because the walk may end in another scene.
    for (int patience = dice.Range(1, 30); patience > 0 && legs && legs->HasPath(); --patience) Wait(0.4);
  } else if (const auto cards = Reach::Cards(); !cards.empty() && (isOpen || dice.Value() < 0.5f)) {
    const Reach::Target& card = Pick(cards);
    Note("play " + card.name);
    DragTo(card.point, Vec2{dice.Range(0.2f, 0.8f), dice.Range(0.3f, 0.8f)} * Screen::Size());
    Wait(dice.Range(0.f, 1.f));
  } else {
    Press();
  }
}

void Monkey::DoubleTap() {
  const auto buttons = Reach::Buttons();
  if (buttons.empty()) return TapAnywhere();
  const Reach::Target& button = Pick(buttons);
  if (Mentions(button.name, kLeavers) && dice.Value() < 0.8f) return;
  Note("double-tap " + button.name);
  // The point is not looked up again, so if the first tap opens or closes something, the later
  // ones land on whatever is there now.
  for (int taps = dice.Range(2, 5); taps > 0; --taps) TapAt(button.point);
}

void Monkey::TapTwoAtOnce() {
  auto targets = Reach::Buttons();
  std::ranges::move(Reach::Cards(), std::back_inserter(targets));
  if (targets.empty()) return TapAnywhere();
  // Copies, not references. Both fingers may get the same target.
  const std::array fingers{Pick(targets), Pick(targets)};
  Note(fmt::format("two-fingers {} and {}", fingers[0].name, fingers[1].name));
  // Together, or one straight after the other, before the first can have had its effect.
  for (const auto& order : {std::array{0, 1, 0, 1}, std::array{0, 0, 1, 1}}) {
    if (dice.Value() < 0.5f) continue;
    // A finger's first turn in the order presses and its second lifts: 0, 1, 0, 1 is down, down,
    // up, up, while 0, 0, 1, 1 finishes one tap before the other starts.
    std::array<bool, 2> isDown{};
    for (const int finger : order) {
      (isDown[finger] ? Input::QueueUp : Input::QueueDown)(fingers[finger].point, finger);
      isDown[finger] = !isDown[finger];
      Frames(1);
    }
  }
}

void Monkey::TapAnywhere() {
  const Vec2 point = AnyPoint();
  Note(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
  TapAt(point);
}

void Monkey::DragAnywhere() {
  const auto cards = Reach::Cards();
  const Vec2 from = cards.empty() ? AnyPoint() : Pick(cards).point;
  // The mouse goes on past the window's edge.
  const Vec2 to = AnyPoint() * 1.4f - Screen::Size() * 0.2f;
  Note(fmt::format("drag {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
  DragTo(from, to);
}

void Monkey::TurnWheel() {
  Note("wheel");
  Input::QueueMove(AnyPoint());
  Input::QueueWheel(dice.Range(-10.f, 10.f));
  Frames(2);
}

void Monkey::Idle() { Wait(dice.Range(0.1f, 2.f)); }

void Monkey::Draw() {
  Note("draw");
  // Under the sanitizers a full-sized picture costs as much as many seconds of play.
  const Vec2 size = Screen::Size();
  // Keeps the proportions: 720x1280 is drawn at 180x320. The old size is put back below.
  Screen::SetSize(Cell(size * (kPictureHeight / size.y)));
  Frames(1);
  std::ignore = Screenshot::Take();
  Screen::SetSize(Cell(size));
  Frames(1);
}

void Monkey::Resize() {
  static constexpr Cell kSizes[] = {{720, 1280}, {180, 320}, {360, 800}, {600, 800}, {405, 720}};
  const Cell size = kSizes[dice.Range(0, std::ssize(kSizes))];
  Note(fmt::format("resize {}x{}", size.x, size.y));
  Screen::SetSize(size);
  Frames(1);
}

void Monkey::ChangeDay() {
  Note("new-day");
  // At least a full day ahead, so the date changes whatever the hour.
  game.SetClock(Time::Utc() + std::chrono::hours(dice.Range(24, 36)));
  Frames(1);
}

void Monkey::Restart() {
  // The doubled zero makes two restarts in five immediate; the others follow an hour, a day or 31
  // days.
  static constexpr double kAbsences[] = {0, 0, 3600, 86'400, 31 * 86'400};
  const double away = kAbsences[dice.Range(0, std::ssize(kAbsences))];
  Note(fmt::format("restart after {} s", away));
  game.Restart(away);
  if (const auto errors = game.CaughtErrors(); !errors.empty()) throw std::runtime_error("at closing: " + errors[0]);
  Frames(1);
}

void Monkey::Settle() {
  Note("settle");
  // The limit is in game time, not real time, so a slow machine does not cause a fault.
  for (const double end = secondsPlayed + kSecondsToSettle; !Reach::IsCalm();) {
    if (secondsPlayed > end) throw std::runtime_error("there is no way on");
    auto closers = Reach::Buttons();
    std::erase_if(closers, [](const Reach::Target& button) { return !Mentions(button.name, kClosers); });
    // Now and then plays even though something can be closed, in case the closers lead round in a
    // circle or a tutorial wants another touch.
    if (closers.empty() || dice.Value() < 0.1f) {
      Play();
    } else {
      const Reach::Target& closer = Pick(closers);
      Note("press " + closer.name);
      TapAt(closer.point);
      Wait(0.4);
    }
  }
  RequireHeroCanWalk();
}

void Monkey::RequireHeroCanWalk() {
  const Ref<CampaignHero> hero = FindFirst<CampaignHero>();
  if (!hero) return;
  const Vec3 start = hero->Position();
  for (int round = 0; round < 3; ++round) {
    for (const Vec3 step : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(-1, 0, 0), Vec3(0, -1, 0)}) {
      // Having moved, having gone, or having run into something that opens all count as being able
      // to walk. Only a hero still at the start on a calm map is tapped onward, one neighbouring
      // step at a time.
      if (!hero || glm::distance(start, hero->Position()) > 0.2f || !Reach::IsCalm()) return;
      const auto point = Camera::Main()->WorldToScreen(start + step);
      TapAt(point);
      Wait(0.4);
    }
  }
  throw std::runtime_error(fmt::format("the hero cannot leave ({}, {})", start.x, start.y));
}

void Monkey::PrintReport() const {
  std::set<std::string> screens;
  for (const auto& [name, uses] : usesByTarget) screens.insert(ScreenOf(name));
  fmt::print("played {:.0f} s, using {} buttons, cards and map objects\nseconds:", secondsPlayed, usesByTarget.size());
  for (const auto& [scene, seconds] : secondsByScene) fmt::print(" {}={:.0f}", scene, seconds);
  fmt::print("\nmoves:");
  for (const auto& [move, count] : tally) fmt::print(" {}={}", move, count);
  fmt::print("\nscreens:");
  for (const std::string& screen : screens) fmt::print(" {}", screen);
  fmt::print("\n");
}

void Monkey::PrintTrail() const {
  for (const std::string& move : trail) fmt::print("{}\n", move);
}
