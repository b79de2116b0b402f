#pragma once

#include <set>
#include <vector>

#include "campaign/puzzles/puzzle_core.h"
#include "data/levels/chapter_mode.h"
#include "engine/navigation/nav_ground.h"

// Plays a map on paper, to learn what can be done on it. It walks the cells, wins every fight, pays every
// price, and fires every cannon with the mirrors and railways set in every way that the hero can set them.
// The map is a tree that never comes alive.
class MapWalk {
 public:
  MapWalk(const Object& map, ChapterMode mode);

  // By the hero or by a bullet.
  bool Touches(const Object& object) const { return touched_.contains(&object) || shot_.contains(&object); }
  bool Takes(const CampaignUnit& unit) const { return taken_.contains(unit.id); }
  // Pieces that can be set to keep a bullet, and the camera with it, flying for ever.
  const std::set<const PuzzleCore*>& Loops() const { return loops_; }

 private:
  // A piece that has sent the bullet on, and where it stood.
  using Bounces = std::vector<std::pair<const PuzzleCore*, Vec2>>;

  bool Stands(const Object& object) const;
  std::vector<Vec2> PlacesOf(const Object& object) const;
  void Spread();
  void Use(const CampaignUnit& unit);
  void Fly(const PuzzleCore& sender, Vec2 senderAt, Vec2 from, Direct direct, BulletTag kind, Bounces bounces);
  // False when the bullet flies on regardless.
  bool Bounce(const PuzzleCore& piece, Vec2 pieceAt, Vec2 bulletAt, BulletTag kind, const Bounces& bounces);

  const Object& map_;
  ChapterMode mode_;
  std::vector<Ref<CampaignUnit>> units_;
  std::set<const Object*> touched_, shot_;
  std::set<std::string> taken_;
  std::set<const PuzzleCore*> loops_;
};
