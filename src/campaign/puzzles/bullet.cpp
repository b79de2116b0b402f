/*
 * Turns directions into steps and opposites, and object tags into bullet kinds.
 */
#include "campaign/puzzles/bullet.h"

Vec2 StepOf(Direct direct) {
  // The enum's value is the index, here and in Reverse, so both tables must keep the order Up,
  // Down, Left, Right.
  constexpr Vec2 kSteps[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
  return kSteps[static_cast<int>(direct)];
}

Direct Reverse(Direct direct) {
  constexpr Direct kReverse[] = {Direct::Down, Direct::Up, Direct::Right, Direct::Left};
  return kReverse[static_cast<int>(direct)];
}

std::optional<BulletTag> BulletKindOf(const Object& object) {
  for (const BulletTag kind : {BulletTag::Bullet, BulletTag::BulletFire, BulletTag::BulletFreeze}) {
    if (object.tag == ToString(kind)) return kind;
  }
  return std::nullopt;
}
