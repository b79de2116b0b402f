#pragma once

#include <optional>

#include "engine/core/object.h"

namespace Game::Campaign {

ENUM(Direct, Up, Down, Left, Right);
// A bullet's kind is its object's tag, which is one of these names.
ENUM(BulletTag, Bullet, BulletFreeze, BulletFire);

}  // namespace Game::Campaign

using Game::Campaign::BulletTag;
using Game::Campaign::Direct;

// A step of one unit that way.
Vec2 StepOf(Direct direct);
Direct Reverse(Direct direct);
// Nothing for what is no bullet.
std::optional<BulletTag> BulletKindOf(const Object& object);

// Marks a bullet. The pieces that it meets do all the work.
class BulletCanon : public Component {};
