#pragma once

#include <set>
#include <string>

#include "harness/map_bot.h"
#include "playthrough/player.h"

class CampaignUnit;
class CampaignUnitCombat;

// Clears one map: whatever can be had without a fight comes first, the nearest first, and then the easiest fight.
// A fight loads the map afresh, so between calls it remembers only ids.
class Explorer {
 public:
  explicit Explorer(Player& person) : player(person), legs(person.Hire<MapBot>()) {}

  // Takes, opens or talks to one thing, or makes one move of a puzzle. False when nothing of the kind is left in reach.
  bool DoAnErrand();
  // False when none is in reach. An arena is offered once.
  Ref<CampaignUnitCombat> NextFight() const;
  // Walks up to it and agrees to all, until the battle is on its way.
  void Challenge(const CampaignUnitCombat& foe);

  // The ids of what could still be taken, beaten or brought down.
  std::vector<std::string> Leftovers() const;
  // False in the harder modes, which have no end gate.
  bool LeaveByTheEndGate();

 private:
  bool IsDone(const CampaignUnit& unit) const;
  bool IsErrand(const CampaignUnit& unit) const;
  Ref<CampaignUnit> NearestErrand() const;
  // Walks into it, and answers OK if it asks.
  void Touch(const Object& object);

  Player& player;
  MapBot legs;
  // Characters and arenas, which may stay on the map once met.
  std::set<std::string> met_;
  int movesWithoutGain_ = 0;
};
