/*
 * Keeps one list of units per side and answers questions about who is near and where a side may
 * spawn. Units enter through RegisterTeam and leave through RemoveRegisterTeam, and both refresh
 * the two counters on screen. Searches take the asker's side and look through the other list,
 * while the spawn limits look through the asker's own. Entries may be empty or dead, so each
 * search tests for that.
 */
#include "battle/units/unit_manager.h"

#include "battle/field/game_map.h"
#include "battle/units/range_metric.h"
#include "engine/core/log.h"
#include "framework/util/extentions.h"

namespace {

constexpr float kSpawnRoomBeyondHero = 2;
constexpr float kNearEnough = 1;
// A rectangle starts a little behind its point, to catch what stands right on it.
constexpr float kRectangleBackreach = 0.1f;

// Stops as soon as the limit is reached, so with more candidates than places the earliest
// registered win, not the closest.
template <class Test>
UnitList FirstLiving(const UnitList& team, int limitCount, Test isCaught) {
  UnitList caught;
  for (const Ref<Unit>& unit : team) {
    if (!unit || !unit->IsAlive() || !isCaught(unit->Position(), unit->SizeValue)) continue;
    caught.push_back(unit);
    if (std::ssize(caught) >= limitCount) break;
  }
  return caught;
}

bool RemoveFrom(UnitList& team, const Unit& unit) {
  const auto found = std::find(team.begin(), team.end(), &unit);
  if (found == team.end()) return false;
  team.erase(found);
  return true;
}

}  // namespace

void UnitManager::OnStart() {
  // Without a map the origins keep their values until BeginBattle sets them.
  if (const Ref<IGameMap> map = FindFirst<IGameMap>()) SetLimitOrigin(map->HeroPos());
}

void UnitManager::BeginBattle(Vec3 heroPos) {
  _teamA.clear();
  _teamB.clear();
  SetLimitOrigin(heroPos);
}

void UnitManager::SetLimitOrigin(Vec3 heroPos) {
  _originLimitSpawnRectX = heroPos.x + kSpawnRoomBeyondHero;
  _originLimitSpawnRectY = heroPos.y + kSpawnRoomBeyondHero;
}

void UnitManager::RegisterTeam(Unit& unit) {
  (unit.IsTeamA() ? _teamA : _teamB).emplace_back(&unit);
  ShowCounts();
}

void UnitManager::RemoveRegisterTeam(Unit& unit) {
  // The other list is tried too, in case the unit's side has changed since it registered. A unit
  // in neither list is ignored.
  if (!RemoveFrom(unit.IsTeamA() ? _teamA : _teamB, unit)) RemoveFrom(unit.IsTeamA() ? _teamB : _teamA, unit);
  ShowCounts();
}

void UnitManager::ShowCounts() const {
  if (!tmpTeamA || !tmpTeamB) return Log::Error("Null Reference TMP of Number Unit");
  tmpTeamA->SetText(std::to_string(_teamA.size()));
  tmpTeamB->SetText(std::to_string(_teamB.size()));
}

Ref<Unit> UnitManager::GetNearestTarget(const Unit& unit, bool /*isOnlyEnemy*/) const {
  const Vec3 from = unit.Position();
  return GetNearestTarget(unit.IsTeamA(), from.x, from.y);
}

Ref<Unit> UnitManager::GetNearestTarget(bool isTeamA, float posX, float posY) const {
  const UnitList& opponents = Team(!isTeamA);
  if (opponents.empty()) return nullptr;
  // The fallback when no opponent is alive: the result may then be dead or empty, so callers must
  // check it.
  const Ref<Unit>* nearest = &opponents.back();
  float best = kInfinity;
  for (const Ref<Unit>& entry : opponents) {
    const Unit* unit = entry.Get();
    if (!unit || !unit->IsAlive()) continue;
    const float distance = GameExtentions::CheckDistance(unit->Owner(), {posX, posY, 0});
    if (distance >= best) continue;
    // Ends the search early, even if a later unit is closer: with units at 0.9 and then 0.2, the
    // first is returned.
    if (distance < kNearEnough) return entry;
    nearest = &entry;
    best = distance;
  }
  return *nearest;
}

UnitList UnitManager::GetEnemiesInSquareRange(bool isTeamA, Vec2 pos, float heigh, float width, int limitCount) const {
  // Team A looks down the field and team B up. From y = 10 with a height of 4, team A covers 6 to
  // 10.1 and team B 9.9 to 14.
  const float bottom = pos.y - (isTeamA ? heigh : kRectangleBackreach);
  const float top = pos.y + (isTeamA ? kRectangleBackreach : heigh);
  return FirstLiving(Team(!isTeamA), limitCount, [&](Vec3 centre, float body) {
    return Extentions::CheckCircleRectangleIntersect(centre.x, centre.y, body, pos.x - width / 2, bottom,
                                                     pos.x + width / 2, top);
  });
}

UnitList UnitManager::GetUnitsInCircleRange(bool isTeamA, Vec2 pos, float radius, int limitCount) const {
  return FirstLiving(Team(!isTeamA), limitCount, [&](Vec3 centre, float body) {
    return CircleAndCircleIntersects(centre.x, centre.y, body, pos.x, pos.y, radius);
  });
}

bool UnitManager::CircleAndCircleIntersects(float cX, float cY, float cR, float c2X, float c2Y, float c2R) {
  const double dx = cX - c2X, dy = cY - c2Y;
  // This is straight-line distance, unlike the nearest-target search. Circles that just touch
  // count: centres 3 and 4 apart along the axes are 5 apart, which radii of 2 and 3 reach.
  return std::sqrt(dx * dx + dy * dy) <= cR + c2R;
}

float UnitManager::LimitAlong(int axis, bool isTeamA, float origin) const {
  const UnitList& team = Team(isTeamA);
  // A side with fewer than two entries, such as a lone hero, gets the origin.
  if (team.size() < 2) return origin;
  float line = kInfinity;
  for (const Ref<Unit>& unit : team) {
    if (!unit || unit->IsHero()) continue;
    const float at = unit->Position()[axis];
    // Units whose line would not lie beyond the origin are passed over. With an origin of 2 and
    // units at 5, 9 and 2.5, the first sets the line to 4, the second is farther and the third
    // would give 1.5, so the result is 4.
    if (at < line && at - 1 > origin) line = at - 1;
  }
  return line == kInfinity ? origin : line;
}
