/*
 * Lends out bullets and takes them back by switching them on and off. Scatter does the whole
 * round: it rents, flies, reports the landing and returns.
 */
#include "battle/attacks/bullet_pool.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"

namespace {

// The same for every distance, so a scattered volley lands together.
constexpr float kScatterSeconds = 0.3f;

}  // namespace

Object& BulletPool::Rent(Vec3 position, float scale) {
  const auto free = std::ranges::find_if(bullets_, [](const Ref<Object>& held) { return !held->IsActiveSelf(); });
  const Object& first = *bullets_.front();
  Object& bullet =
      free != bullets_.end() ? **free : *bullets_.emplace_back(&Instantiate(first, position, first.Parent()));
  // Placed before it wakes, because an arrow takes its bearings from where it wakes.
  bullet.SetPosition(position);
  // Taken from the authored scale, since a reused bullet still has its last one: renting at 0.5
  // twice must not give 0.25.
  bullet.localScale = fullScale_ * scale;
  bullet.SetActive(true);
  return bullet;
}

void BulletPool::Return(Object& bullet) {
  if (bullet.IsActiveSelf()) bullet.SetActive(false);
  if (std::find(bullets_.begin(), bullets_.end(), &bullet) == bullets_.end()) Log::Error("Return Bullet Error");
}

void BulletPool::Scatter(const Entity& owner, Vec3 centre, const std::vector<Vec2>& offsets, float scale,
                         const std::function<void(Vec3)>& onLanded) {
  for (const Vec2 offset : offsets) {
    const Ref<Object> bullet = &Rent(centre, scale);
    const Vec3 end = centre + Vec3(offset, 0);
    Tweens::Move(*bullet, end, kScatterSeconds).OnComplete(&owner, [this, bullet, end, onLanded] {
      // Reported before the return, so a Rent made during the callback cannot pick this bullet.
      onLanded(end);
      Return(*bullet);
    });
  }
}
