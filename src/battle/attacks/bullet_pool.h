#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"

// One attacker's projectiles. An inactive one is free; the pool grows, beside its first, only when all fly.
class BulletPool {
 public:
  explicit BulletPool(Object& first) : bullets_{&first}, fullScale_(first.localScale) {}

  Vec3 FullScale() const { return fullScale_; }

  // `scale` is relative to the first bullet as it was authored.
  Object& Rent(Vec3 position, float scale = 1);
  void Return(Object& bullet);

  // Sends a bullet from `centre` to each offset. `onLanded` hears where each came down, if `owner` still exists.
  void Scatter(const Entity& owner, Vec3 centre, const std::vector<Vec2>& offsets, float scale,
               const std::function<void(Vec3)>& onLanded);

 private:
  std::vector<Ref<Object>> bullets_;
  Vec3 fullScale_;
};
