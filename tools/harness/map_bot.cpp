/*
 * Plans a way over the map's cells, one unit wide, with a cheapest-first search, and walks it cell
 * by cell with taps on the world. Walk plans anew before each tap, after waiting for the camera
 * and clearing the screen through Settle, so changes on the map are taken into account. StartFight
 * notes the map's scene before the battle and ReturnToMap waits for that scene, so the two belong
 * together on the same bot.
 */
#include "harness/map_bot.h"

#include <glm/common.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <queue>

#include "campaign/hero/camera_follow.h"
#include "campaign/hero/campaign_hero.h"
#include "campaign/map/map_grid.h"
#include "campaign/pickups/campaign_portal.h"
#include "data/config/game_static_value.h"
#include "engine/navigation/nav_ground.h"
#include "engine/navigation/nav_obstacle.h"
#include "harness/interruptions.h"
#include "support/require.h"

namespace {

// Bounds the loops of Walk, Settle and ReturnToMap. In Settle, 400 rounds of 0.3 seconds give a
// cover at least 120 simulated seconds to go.
constexpr int kPatience = 400;
// In cells: how long a way round is worth not brushing against something.
constexpr int kDetour = 30;
// The radius of the circle tried around a cell's centre; below 0.5, so it stays within the cell.
constexpr float kElbowRoom = 0.45f;

// (3.2, -1.7) gives (3.5, -1.5). Both ends of a portal and the start of a search go through here,
// so cells can be compared exactly and serve as map keys.
Vec2 CellCenterAt(Vec2 point) { return glm::floor(point) + 0.5f; }

// The target is left out so that a way may end in it, and the hero so that he does not block
// himself.
template <class Kind>
std::vector<Shape> ShapesBut(const Object* target) {
  std::vector<Shape> shapes;
  for (const auto& other : FindAll<Kind>()) {
    const Object& owner = other->Owner();
    if (other->IsLive() && &owner != target && !owner.Get<CampaignHero>()) shapes.push_back(other->WorldShape());
  }
  return shapes;
}

// Those that a way may lead through: all but the one that it leads to.
class Portals {
 public:
  // A portal is dropped when either of its ends is the target, because there the hero is to touch
  // that end and not to pass through. Each portal needs its two ends as its first two children.
  explicit Portals(const Object* target) {
    for (const auto& portal : FindAll<CampaignPortal>()) {
      const Object &first = portal->Owner().Child(0), &second = portal->Owner().Child(1);
      if (&first != target && &second != target)
        ends_.emplace_back(CellCenterAt(first.Position()), CellCenterAt(second.Position()));
    }
  }

  // The cell itself, if it is no end of one.
  Vec2 OtherEnd(Vec2 cell) const {
    for (const auto& [first, second] : ends_) {
      if (cell == first || cell == second) return cell == first ? second : first;
    }
    return cell;
  }

 private:
  std::vector<std::pair<Vec2, Vec2>> ends_;
};

// It lags behind a teleport, and goes off with a bullet.
bool IsCameraOnHero() {
  const auto camera = FindFirst<CampaignCameraFollow>();
  const Vec2 hero = MapBot::HeroPosition();
  return camera->Target() && camera->Target()->Get<CampaignHero>() &&
         glm::distance(Vec2(camera->Position()), hero) < 1.5f;
}

// Contact is the overlap of the two triggers, so the target must have a Trigger as well.
bool IsTouching(const Object& target) {
  return target.Get<Trigger>()->WorldShape().Overlaps(FindFirst<CampaignHero>()->Owner().Get<Trigger>()->WorldShape());
}

}  // namespace

Ref<Object> MapBot::Find(const std::string& mark) { return Object::Stage().Find("Objects/" + mark); }
Vec3 MapBot::HeroPosition() { return FindFirst<CampaignHero>()->Position(); }

std::vector<Vec2> MapBot::FindWay(Vec2 goal, const Object* target) const {
  using Place = std::pair<float, float>;
  using Step = std::tuple<int, Place, Place>;
  const auto ground = FindFirst<NavGround>();
  const std::vector<Shape> walls = ShapesBut<NavObstacle>(target), triggers = ShapesBut<Trigger>(target);
  const Portals portals(target);
  const Vec2 start = CellCenterAt(HeroPosition());

  std::map<Place, Place> cameFrom;
  std::priority_queue<Step, std::vector<Step>, std::greater<>> open;
  open.emplace(0, Place(start.x, start.y), Place(start.x, start.y));
  while (!open.empty()) {
    const auto [cost, place, from] = open.top();
    open.pop();
    // A place may be queued several times; the first to be taken out is the cheapest, and later
    // ones are skipped. The start is entered as its own predecessor.
    if (!cameFrom.emplace(place, from).second) continue;
    // The limit of 0.75 takes in a goal on the line between two cells, 0.5 from both centres, and
    // one on a corner, about 0.71 away.
    const Vec2 here(place.first, place.second);
    // A guard may stand on the line between two cells.
    if (glm::distance(here, goal) < 0.75f) {
      // Gathered from the goal back to the start, which is recognised by leading to itself, and
      // returned the other way round.
      std::vector<Vec2> way{here};
      for (Place back = place; cameFrom[back] != back;) {
        back = cameFrom[back];
        way.emplace_back(back.first, back.second);
      }
      return {way.rbegin(), way.rend()};
    }
    for (const Cell direction : kFourWays) {
      const Vec2 next = here + Vec2(direction);
      const auto meets = [&](const std::vector<Shape>& shapes, float radius) {
        return std::ranges::any_of(shapes, [&](const Shape& shape) { return shape.Overlaps({next, {}, radius}); });
      };
      // Stepping onto one end of a portal arrives at the other, for the price of a single step.
      // Ground and walls are checked at the cell stepped on.
      const Vec2 arrival = portals.OtherEnd(next);
      if (cameFrom.contains({arrival.x, arrival.y}) || !ground->IsWalkable(next) || meets(walls, 0)) continue;
      // Brushing a trigger is dear but not forbidden: three clear cells and one such cell cost 33,
      // so a clear way of 32 steps is preferred.
      open.emplace(cost + (meets(triggers, kElbowRoom) ? kDetour : 1), Place(arrival.x, arrival.y), place);
    }
  }
  return {};
}

// The hero's own cell is counted, so a target in the same cell gives 1.
std::optional<size_t> MapBot::StepsTo(const Object& target) const {
  const std::vector<Vec2> way = FindWay(target.Position(), &target);
  return way.empty() ? std::nullopt : std::optional(way.size());
}

void MapBot::Walk(Vec2 goal, const Object* target) {
  const auto agent = FindFirst<CampaignHero>()->Owner().Get<NavAgent>();
  for (int steps = 0; steps < kPatience; ++steps) {
    Require(game.WaitUntil(IsCameraOnHero), "the camera does not come back to the hero");
    Settle();
    Require(!Interruptions::IsAsking(),
            fmt::format("stopped at ({}, {}) by a question", HeroPosition().x, HeroPosition().y));
    const std::vector<Vec2> way = FindWay(goal, target);
    Require(!way.empty(), fmt::format("there is no way to ({}, {})", goal.x, goal.y));
    const bool isLastStep = way.size() <= 2 || (target && IsTouching(*target));
    // After a portal, way[1] is the far exit, so OtherEnd turns it back into the entrance next to
    // the hero, which is where to tap.
    const Vec2 next = isLastStep ? goal : Portals(target).OtherEnd(way[1]);
    const Vec3 before = HeroPosition();
    // If the two overlap before the tap, the overlap is no sign of a new contact, and the wait
    // below must go by the agent's path instead.
    const bool isTouchingAgain = target && IsTouching(*target);

    game.Tap(Spot::InWorld({next, 0}));
    const auto isThere = [&] { return !agent->HasPath() || glm::distance(Vec2(HeroPosition()), next) < 0.3f; };
    const auto hasMet = [&] { return target && !isTouchingAgain && IsTouching(*target); };
    // Running out of time is no failure here: the next round plans again from wherever the hero
    // has got to. A step on the way ends within 0.3 of its cell, the last one only when the path
    // is done.
    static_cast<void>(game.WaitUntil([&] { return hasMet() || (isLastStep ? !agent->HasPath() : isThere()); }, 3));
    // A teleport leaves no overlap to see, so a jump of more than 3 units in one step counts as
    // having touched the portal.
    const bool wasCarriedOff = target && target->Get<TeleportReporter>() && glm::distance(before, HeroPosition()) > 3;
    const bool isGone = target && !target->Get<Trigger>()->IsLive();
    if (target ? IsTouching(*target) || isGone || wasCarriedOff : isLastStep && isThere()) return game.Frames(2);
  }
  Require(false, fmt::format("the hero is stuck at ({}, {})", HeroPosition().x, HeroPosition().y));
}

void MapBot::Settle() {
  for (int tries = 0; Interruptions::IsCovered() && !Interruptions::IsAsking(); ++tries) {
    Require(tries < kPatience, "something covers the map and will not go");
    if (!Interruptions::TapAwayOne(game)) Interruptions::CloseAScreen(game);
    game.RunFor(0.3);
  }
}

void MapBot::StartFight(const std::string& mark) {
  // Has to be read before the touch, which leads on to another scene.
  mapScene = game.Scene();
  Touch(mark);
  game.RunFor(0.5);
  // An arena's alert, or a monster's words and then its preview.
  if (game.Get("AlertPopupUI.btnOK")["shown"]) {
    game.Tap("AlertPopupUI.btnOK");
  } else {
    Settle();
    game.RunFor(0.5);
    game.Tap("PreviewEnemyPopup.btnFight");
  }
  Require(game.WaitForScene(GameStaticValue::STR_GAMEPLAY_MODE_NORMAL), "the battle did not begin");
  game.RunFor(1.5);
}

void MapBot::ReturnToMap(double secondsOnMap) {
  const bool hasResult = game.WaitUntil([this] { return game.Get("GameResultUI.btnOK")["shown"].get<bool>(); });
  Require(hasResult, "the battle has no result");
  game.RunFor(0.5);
  game.Tap("GameResultUI.btnOK");
  // An interstitial may come between.
  const auto isOnMap = [this] { return game.Scene() == mapScene; };
  // The right scene is not enough, as an ad may still lie over it; the loop goes on while a
  // "Close" is shown.
  for (int tries = 0; !game.WaitUntil(isOnMap, 1) || game.Shows("Close"); ++tries) {
    Require(tries < kPatience, "the map did not come back");
    game.Shows("Close") ? game.TapText("Close") : game.Frames();
  }
  game.RunFor(secondsOnMap);
}
