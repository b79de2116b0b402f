#include "harness/map_bot.h"

#include <glm/common.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <queue>

#include "campaign/hero/campaign_hero.h"
#include "campaign/map/map_grid.h"
#include "data/config/game_static_value.h"
#include "engine/dialogue/dialogue.h"
#include "engine/navigation/nav_ground.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/ui/pointer.h"
#include "framework/tutorial/tutorial_controller.h"
#include "framework/tutorial/tutorial_focus.h"
#include "framework/tutorial/tutorial_step.h"
#include "harness/sight.h"

namespace {

constexpr int kPatience = 400;
// In cells: how long a way round is worth not brushing against something.
constexpr int kDetour = 30;
constexpr float kElbowRoom = 0.45f;

Vec2 CellCenterAt(Vec2 point) { return glm::floor(point) + 0.5f; }

bool IsCovered() { return Ui::HitTest(Screen::Size() / 2.f) || TutorialController::Instance().isActivating(); }

template <class Kind>
std::vector<Shape> ShapesBut(const Object* target) {
  std::vector<Shape> shapes;
  for (const auto& other : FindAll<Kind>()) {
    const Object& owner = other->Owner();
    if (other->IsLive() && &owner != target && !owner.Get<CampaignHero>()) shapes.push_back(other->WorldShape());
  }
  return shapes;
}

bool IsTouching(const Object& target) {
  return target.Get<Trigger>()->WorldShape().Overlaps(FindFirst<CampaignHero>()->Owner().Get<Trigger>()->WorldShape());
}

void Require(bool holds, std::string_view otherwise) {
  if (!holds) throw std::runtime_error(std::string(otherwise));
}

}  // namespace

Ref<Object> MapBot::Find(const std::string& mark) { return Object::Stage().Find("Objects/" + mark); }
Vec3 MapBot::HeroPosition() { return FindFirst<CampaignHero>()->Position(); }

std::vector<Vec2> MapBot::FindWay(Vec2 goal, const Object* target) const {
  using Place = std::pair<float, float>;
  using Step = std::tuple<int, Place, Place>;
  const auto ground = FindFirst<NavGround>();
  const std::vector<Shape> walls = ShapesBut<NavObstacle>(target), triggers = ShapesBut<Trigger>(target);
  const Vec2 start = CellCenterAt(HeroPosition());

  std::map<Place, Place> cameFrom;
  std::priority_queue<Step, std::vector<Step>, std::greater<>> open;
  open.emplace(0, Place(start.x, start.y), Place(start.x, start.y));
  while (!open.empty()) {
    const auto [cost, place, from] = open.top();
    open.pop();
    if (!cameFrom.emplace(place, from).second) continue;
    const Vec2 here(place.first, place.second);
    // A guard may stand on the line between two cells.
    if (glm::distance(here, goal) < 0.75f) {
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
      if (ground->IsWalkable(next) && !meets(walls, 0))
        open.emplace(cost + (meets(triggers, kElbowRoom) ? kDetour : 1), Place(next.x, next.y), place);
    }
  }
  return {};
}

void MapBot::Walk(Vec2 goal, const Object* target) {
  const auto agent = FindFirst<CampaignHero>()->Owner().Get<NavAgent>();
  for (int steps = 0; steps < kPatience; ++steps) {
    Settle();
    Require(!IsAsking(), fmt::format("stopped at ({}, {}) by a question", HeroPosition().x, HeroPosition().y));
    const std::vector<Vec2> way = FindWay(goal, target);
    Require(!way.empty(), fmt::format("there is no way to ({}, {})", goal.x, goal.y));
    const bool isLastStep = way.size() <= 2 || (target && IsTouching(*target));
    const Vec2 next = isLastStep ? goal : way[1];
    const Vec3 before = HeroPosition();
    const bool isTouchingAgain = target && IsTouching(*target);

    game.Tap(Spot::InWorld({next, 0}));
    const auto isThere = [&] { return !agent->HasPath() || glm::distance(Vec2(HeroPosition()), next) < 0.3f; };
    const auto hasMet = [&] { return target && !isTouchingAgain && IsTouching(*target); };
    static_cast<void>(game.WaitUntil([&] { return hasMet() || (isLastStep ? !agent->HasPath() : isThere()); }, 3));
    const bool wasCarriedOff = glm::distance(before, HeroPosition()) > 3;
    const bool isGone = target && !target->Get<Trigger>()->IsLive();
    if (target ? IsTouching(*target) || isGone || wasCarriedOff : isLastStep && isThere()) return game.Frames(2);
  }
  Require(false, fmt::format("the hero is stuck at ({}, {})", HeroPosition().x, HeroPosition().y));
}

bool MapBot::IsAsking() const {
  return game.Get("AlertPopupUI.goMain")["shown"] || game.Get("PreviewEnemyPopup.btnFight")["shown"];
}

bool MapBot::TapIfShown(const std::string& ref) {
  if (!game.Get(ref)["shown"]) return false;
  game.Tap(ref);
  return true;
}

bool MapBot::TapAwayOne() {
  if (Dialogue::IsRunning()) {
    const auto buttons = Object::Stage().Find("DialogueBox")->GetAllInChildren<Button>();
    game.Tap(buttons.back());
    return true;
  }
  for (const char* ref : {"LevelupRewardPopup.btnClose", "GameRewardPanel.btnClose", "PreviewChest.btnClaim"}) {
    if (TapIfShown(ref)) return true;
  }
  if (TutorialController::Instance().isActivating()) {
    if (FindFirst<TutorialStepWithNext>()) return TapIfShown("TutorialStepWithNext.btnNext");
    const auto focus = FindFirst<TutorialFocus>();
    const auto anchor = focus ? TutorialAnchor::Find(focus->Key()) : nullptr;
    if (!anchor || !Sight::IsShown(anchor->Owner())) return false;
    game.Tap(anchor);
    return true;
  }
  return std::ranges::any_of(
      std::initializer_list<const char*>{"PreviewCardUI._btnClose", "NormalTeamManagerUI._btnClose",
                                         "ShopPanel.btnClose", "ChapterCompletePopup.btnStay"},
      [this](const char* ref) { return TapIfShown(ref); });
}

void MapBot::Settle() {
  for (int tries = 0; IsCovered() && !IsAsking(); ++tries) {
    Require(tries < kPatience, "something covers the map and will not go");
    TapAwayOne();
    game.RunFor(0.3);
  }
}

void MapBot::StartFight(const std::string& mark) {
  mapScene = game.Scene();
  Touch(mark);
  game.RunFor(0.5);
  // An arena's alert, or a monster's words and then its preview.
  if (!TapIfShown("AlertPopupUI.btnOK")) {
    Settle();
    game.RunFor(0.5);
    game.Tap("PreviewEnemyPopup.btnFight");
  }
  Require(game.WaitForScene(GameStaticValue::STR_GAMEPLAY_MODE_NORMAL), "the battle did not begin");
  game.RunFor(1.5);
}

void MapBot::ReturnToMap() {
  const bool hasResult = game.WaitUntil([this] { return game.Get("GameResultUI.btnOK")["shown"].get<bool>(); });
  Require(hasResult, "the battle has no result");
  game.RunFor(0.5);
  game.Tap("GameResultUI.btnOK");
  // An interstitial may come between.
  const auto isOnMap = [this] { return game.Scene() == mapScene; };
  for (int tries = 0; !game.WaitUntil(isOnMap, 1) || game.Shows("Close"); ++tries) {
    Require(tries < kPatience, "the map did not come back");
    game.Shows("Close") ? game.TapText("Close") : game.Frames();
  }
  game.RunFor(2);
}
