#pragma once

#include "engine/core/component.h"

// The steps of a frame that call components' hooks, and the one point at which things are removed.
// The loop calls these; the game never does.
class Lifecycle {
 public:
  static void RunStarts();
  static void RunFixedUpdates();
  static void RunUpdates();
  static void RunLateUpdates();
  static void RemoveDoomed();

 private:
  friend class Component;
  friend class Object;
  struct State;

  static void Enlist(Component& component);
  static void RemoveLater(Entity& entity);
  static void RunPhase(Component::Phase phase, void (Component::*hook)());
  static void Retire(Component& component);
  static void Remove(Component& component);
  static void Remove(Object& object);
};
