#pragma once

#include "engine/draw/particles.h"
#include "framework/pools/element_pool.h"

// A pooled particle effect.
class VfxSkullElement : public Pelmo::Pool::ElementBase {
 public:
  void Play() { particle->Play(); }
  const std::string& PoolName() const { return poolName; }

 private:
  std::string poolName;
  Ref<Particles> particle;

  FIELDS(VfxSkullElement, poolName, particle)
};

class VfxSkullPool : public Pelmo::Pool::ElementPoolBase {};

// Goes back to its pool when its particles have played out.
class VfxSkullReturnToPool : public Pelmo::Pool::ReturnToPool {
  void OnCreate() override {
    Owner().GetInChildren<Particles>()->onStopped.Add(this, [this] { Release(); });
  }
};
