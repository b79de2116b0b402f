#pragma once

#include <DetourCrowd.h>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_ground.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_obstacle.h"

// What stands behind the navigation components: it keeps a mesh true to the ground and its obstacles,
// finds each agent's path itself, and has Detour steer those that are walking.
class Crowd {
 public:
  static Crowd& Get();

  void SetGround(const NavGround& ground);
  void RemoveGround(const NavGround& ground);
  void Join(NavAgent& agent);
  void Leave(NavAgent& agent);

  void Step();
  // The turns ahead of an agent, and its goal.
  std::vector<Vec2> CornersOf(const NavAgent& agent);

  Roster<NavObstacle> obstacles;

 private:
  // What is kept beside each of Detour's agents.
  struct Walker {
    // Where the object was left, to notice when something else has moved it.
    Vec2 position{};
    Vec2 goal{};
    bool isOffGround = false;
    bool isStraight = false;
    bool givesWay = true;
    int priority = 0;
    float heldUpFor = 0;
    float squeezesFor = 0;
  };

  void RefreshMesh();
  // Every agent loses its slot, and takes a new one in the next Prepare.
  void ResetSlots();
  // True when the agent is for Detour to steer.
  bool Prepare(NavAgent& agent, float seconds);
  void Place(NavAgent& agent, Vec2 position);
  void Plan(NavAgent& agent);
  void Tune(const NavAgent& agent, float seconds);
  void Follow(NavAgent& agent, float seconds);
  void MoveObject(NavAgent& agent, Vec2 position);
  dtCrowdAgent& BodyOf(const NavAgent& agent) { return *detour_.getEditableAgent(agent.slot_); }

  Ref<const NavGround> ground_;
  WalkGrid bare_, cut_;
  // Those cut out of `cut_`; nothing before the first mesh of a ground.
  std::optional<std::vector<Shape>> shapes_;
  std::unique_ptr<NavMesh> mesh_;

  Roster<NavAgent> agents_;
  size_t agentCount_ = 0;
  dtCrowd detour_;
  // By slot.
  std::vector<Walker> walkers_;
  std::vector<NavAgent*> steered_;
};
