#pragma once

#include <optional>
#include <string>
#include <vector>

#include "harness/harness.h"

// Walks a chapter's map with real taps. It reads the scene to find its way, and keeps clear of whatever it
// was not sent to. What cannot be done throws, with the reason.
class MapBot {
 public:
  explicit MapBot(Harness& harness) : game(harness) {}

  // What stands at a mark of the grid, such as "B" or "P/First". False once it has been destroyed.
  static Ref<Object> Find(const std::string& mark);
  static Vec3 HeroPosition();
  // In cells, through portals where that helps. None when no way is open to it.
  std::optional<size_t> StepsTo(const Object& target) const;
  bool CanReach(const Object& target) const { return StepsTo(target).has_value(); }

  // Settles first and on the way. Touch returns at the contact, with whatever that opened still on screen.
  void WalkTo(Vec3 point) { Walk(point, nullptr); }
  void Touch(const Object& target) { Walk(target.Position(), &target); }
  void Touch(const std::string& mark) { Touch(*Find(mark)); }

  // Taps through conversations, rewards and tutorials and closes the screens that they opened, until the
  // map is free or the player has a choice to make: an alert, or the enemy preview.
  void Settle();

  // Touches a monster or an arena and agrees to all, until the battle has begun.
  void StartFight(const std::string& mark);
  // Leaves a finished battle's result, and waits on the map so long: by default, until it has taken note.
  void ReturnToMap(double secondsOnMap = 2);

 private:
  // The centres of the cells from the hero's own to the goal's; empty when there is no way.
  std::vector<Vec2> FindWay(Vec2 goal, const Object* target) const;
  void Walk(Vec2 goal, const Object* target);

  Harness& game;
  std::string mapScene;
};
