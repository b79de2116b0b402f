#pragma once

#include "engine/core/math.h"

// What a portal can carry.
class IObjectTeleport {
 public:
  // The seconds for which it stands still afterwards.
  virtual float TimeTele() const = 0;
  virtual void Teleport(Vec3 position) = 0;

 protected:
  ~IObjectTeleport() = default;
};
