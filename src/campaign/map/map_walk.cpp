/*
 * Works out what can be touched, shot and taken on a map by repeating two steps until neither adds
 * anything. Spread floods the walkable cells from the hero and notes what he touches; Use then
 * takes each touched unit or fires it, if it is a cannon. What is taken no longer stands, which
 * opens the way for the next round. Fly and Bounce call each other to follow a bullet from piece
 * to piece. The result sets only grow, so the rounds come to an end.
 */
#include "campaign/map/map_walk.h"

#include <glm/common.hpp>

#include "campaign/fights/campaign_unit_combat.h"
#include "campaign/hero/campaign_hero.h"
#include "campaign/map/map_grid.h"
#include "campaign/pickups/campaign_npc.h"
#include "campaign/pickups/campaign_portal.h"
#include "campaign/pickups/gates.h"
#include "campaign/pickups/pickups.h"
#include "campaign/puzzles/canon.h"
#include "campaign/puzzles/obstacles.h"
#include "campaign/puzzles/railway.h"
#include "campaign/puzzles/redirectors.h"

namespace {

// From a cell's centre: as far as the hero can go within it, and his trigger beyond that.
constexpr Vec2 kHeroReach{0.54f, 0.54f};
constexpr float kBulletRadius = 0.1f;
// Less than the bullet's width of 0.2, so that the circles tested along a flight overlap and leave
// no gaps.
constexpr float kBulletStride = 0.13f;

template <class... Kinds>
bool IsAny(const Object& object) {
  return (static_cast<bool>(object.Get<Kinds>()) || ...);
}

// Moves the trigger by as much as its object would move, which keeps its offset: an object at (2,
// 3) with its trigger at (2, 3.5) has it at (7, 3.5) when placed at (7, 3). The object must have a
// trigger.
Shape TriggerAt(const Object& object, Vec2 place) {
  Shape shape = object.Get<Trigger>()->WorldShape();
  shape.center += place - Vec2(object.Position());
  return shape;
}

}  // namespace

MapWalk::MapWalk(const Object& map, ChapterMode mode)
    : map_(map), mode_(mode), units_(map.GetAllInChildren<CampaignUnit>(Inactive::Include)) {
  const auto progress = [this] { return touched_.size() + taken_.size(); };
  // The sets never shrink, so an unchanged sum means an unchanged result. SIZE_MAX makes sure of a
  // first round.
  for (size_t before = SIZE_MAX; before != progress();) {
    before = progress();
    Spread();
    for (const auto& unit : units_) {
      // Units are used again in each round: a gate may have been waiting for its key, and a
      // cannon's line may have been cleared since.
      if (touched_.contains(&unit->Owner())) Use(*unit);
    }
  }
}

bool MapWalk::Stands(const Object& object) const {
  const auto activity = object.Get<CampaignActivity>();
  if (activity && mode_ != ChapterMode::Easy && !activity->IsInEveryMode()) return false;
  const auto unit = object.Get<CampaignUnit>();
  // A taken unit is gone, except a mine, which goes on standing. What is no unit stays for good.
  return !unit || !Takes(*unit) || IsAny<CampaignMine>(object);
}

std::vector<Vec2> MapWalk::PlacesOf(const Object& object) const {
  const auto railway = object.GetInParents<Railway>();
  const auto isAtHand = [this](const Ref<RailwayTrigger>& lever) { return lever && Touches(lever->Owner()); };
  // A cart can be moved only when both levers exist and have been touched or shot. Until then it
  // has the one place where it stands.
  if (!railway || !isAtHand(railway->triggerNegative) || !isAtHand(railway->triggerPositive))
    return {object.Position()};
  std::vector<Vec2> places;
  for (const auto& slot : railway->tfSlots) places.emplace_back(slot->Position());
  return places;
}

void MapWalk::Spread() {
  // Gathered once for the whole flood, so a unit taken later opens its cells only in the next
  // Spread.
  std::vector<std::pair<const Object*, Shape>> walls, triggers;
  for (const auto& obstacle : map_.GetAllInChildren<NavObstacle>(Inactive::Include)) {
    if (Stands(obstacle->Owner())) walls.emplace_back(&obstacle->Owner(), obstacle->WorldShape());
  }
  for (const auto& trigger : map_.GetAllInChildren<Trigger>(Inactive::Include)) {
    const Object& owner = trigger->Owner();
    if (!Stands(owner)) continue;
    for (const Vec2 place : PlacesOf(owner)) triggers.emplace_back(&owner, TriggerAt(owner, place));
  }

  const auto ground = map_.GetInChildren<NavGround>(Inactive::Include);
  std::set<std::pair<float, float>> seen;
  std::vector<Vec2> open;
  const auto enter = [&](Vec2 point) {
    // Any point in a cell leads to the same centre, and halves are exact in a float, so the
    // centres can be compared as keys.
    const Vec2 centre = glm::floor(point) + 0.5f;
    if (!ground->IsWalkable(centre) || !seen.emplace(centre.x, centre.y).second) return;
    const auto wall = std::ranges::find_if(walls, [&](const auto& other) { return other.second.Contains(centre); });
    if (wall == walls.end()) {
      open.push_back(centre);
    } else {
      // Bumping into an obstacle touches it without entering its cell. Only the first of several
      // on a cell is noted; the next has its turn once that one is gone.
      touched_.insert(wall->first);
    }
  };

  enter(map_.GetInChildren<CampaignHero>(Inactive::Include)->Position());
  while (!open.empty()) {
    const Vec2 here = open.back();
    open.pop_back();
    for (const Cell way : kFourWays) enter(here + Vec2(way));
    for (const auto& [owner, shape] : triggers) {
      if (!shape.Overlaps({.center = here, .halfSize = kHeroReach})) continue;
      touched_.insert(owner);
      if (!IsAny<TeleportReporter>(*owner)) continue;
      touched_.insert(owner->Parent());
      // The ends of a teleporter are the children of one parent, so touching one lets the hero in
      // at all of them.
      for (const auto& end : owner->Parent()->Children()) enter(end->Position());
    }
  }
}

void MapWalk::Use(const CampaignUnit& unit) {
  const Object& object = unit.Owner();
  if (const auto canon = object.Get<Canon>()) {
    for (const Vec2 place : PlacesOf(object))
      Fly(*canon, place, place, canon->_direct, BulletKindOf(*canon->_templateBullet).value(), {});
  }
  const auto gate = object.Get<CampaignLockGate>();
  const auto npc = object.Get<CampaignNpc>();
  // A gate whose key is not yet taken is left for a later round.
  if (gate && !taken_.contains(gate->keyId)) return;
  if (npc && !npc->Leaves()) return;
  // These are not taken by touching them. An obstacle for the cannon goes only in Fly, when the
  // right bullet hits it.
  if (IsAny<PuzzleCore, UnitDestroyByCanon, CampaignPortal, CampaignArena, EndChapterGate>(object)) return;
  taken_.insert(unit.id);
}

void MapWalk::Fly(const PuzzleCore& sender, Vec2 senderAt, Vec2 from, Direct direct, BulletTag kind, Bounces bounces) {
  bounces.emplace_back(&sender, senderAt);
  const Vec2 step = StepOf(direct);
  // The range counts from the sender's centre, though a bounced bullet starts where it hit. With
  // the sender at x = 5, the hit at 4.6, a step of (1, 0) and a range of 10, the length is 10.4
  // and the flight ends at 15.
  const float length = glm::dot(senderAt - from, step) + sender._distanceMove;
  // With its place: a shot along the rails may meet a cart at any of its stops.
  std::set<std::tuple<const Object*, float, float>> passed;
  for (float flown = 0; flown <= length; flown += kBulletStride) {
    const Shape bullet{.center = from + step * flown, .radius = kBulletRadius};
    for (const auto& unit : units_) {
      const Object& object = unit->Owner();
      if (&object == &sender.Owner() || !Stands(object)) continue;
      if (!IsAny<UnitDestroyByCanon, ChangeDirectActivity>(object)) continue;
      for (const Vec2 place : PlacesOf(object)) {
        if (!TriggerAt(object, place).Overlaps(bullet) || !passed.emplace(&object, place.x, place.y).second) continue;
        shot_.insert(&object);
        if (const auto obstacle = object.Get<UnitDestroyByCanon>()) {
          // A bullet of another kind flies on, but the obstacle still counts as shot.
          if (obstacle->tagBullet != kind) continue;
          taken_.insert(obstacle->id);
          return;
        }
        // A piece that can be driven away may as well be out of the way.
        if (Bounce(*object.Get<PuzzleCore>(), place, bullet.center, kind, bounces) && PlacesOf(object).size() == 1)
          return;
      }
    }
  }
}

bool MapWalk::Bounce(const PuzzleCore& piece, Vec2 pieceAt, Vec2 bulletAt, BulletTag kind, const Bounces& bounces) {
  if (const auto pillar = piece.Owner().Get<Pillar>()) {
    const BulletTag own = BulletKindOf(*pillar->tfBullet).value();
    // A pillar turns the bullet into its own kind and sends it on; one that already has that kind
    // passes by.
    if (std::exchange(kind, own) == own) return false;
  }
  const auto earlier = std::ranges::find(bounces, &piece, &Bounces::value_type::first);
  if (earlier != bounces.end()) {
    // A cart cannot be at two stops during one flight, so its other places are ignored. Meeting a
    // piece again at the same place closes a loop.
    if (earlier->second != pieceAt) return false;
    loops_.insert(&piece);
    return true;
  }
  Fly(piece, pieceAt, bulletAt, piece._direct, kind, bounces);
  // The hero can turn a mirror only if he reaches it, so a hit by a bullet is not enough to try
  // the reverse direction too.
  if (IsAny<Mirror>(piece.Owner()) && touched_.contains(&piece.Owner()))
    Fly(piece, pieceAt, bulletAt, Reverse(piece._direct), kind, bounces);
  return true;
}
