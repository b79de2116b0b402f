#pragma once

#include <cstdint>
#include <functional>

#include "engine/animation/ease.h"
#include "engine/core/object.h"

class Drawable;

enum class Axis { X, Y, Z };
enum class LoopMode { Restart, Yoyo };

// A handle on a change that plays over game time:
//   Tweens::Scale(Owner(), 0.f, 0.75f).Ease(Ease::Linear).Id(Owner().Id()).OnComplete(this, [this] { Hide(); });
// A tween takes its start value when it begins to play, after its delay. It goes on while its target is
// inactive, and ends without completing when the target is gone. Of two on one value the later wins.
// The handle may be dropped or kept; once the tween has ended, every call on it does nothing.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  // OutQuad unless set.
  Tween Ease(::Ease ease) const;
  Tween Delay(float seconds) const;
  // Plays `count` times in all. Each way of a yoyo counts as one.
  Tween Loops(int count, LoopMode mode = LoopMode::Restart) const;
  // Usually an Entity::Id(). Any number of tweens may share one.
  Tween Id(int id) const;
  // Runs after the last value is set, if `owner` still exists. By then the tween no longer counts as running.
  Tween OnComplete(const Entity* owner, Action action) const;

  // Ends it where it is, without completing.
  void Kill() const;
  void Pause() const;
  // Plays again from its start value, delay included, also when it was paused.
  void Restart() const;
  // Neither ended nor paused. One that waits out its delay is running.
  bool IsRunning() const;

 private:
  friend class TweenPool;
  Tween(uint32_t slot, uint32_t serial) : slot_(slot), serial_(serial) {}

  uint32_t slot_ = 0;
  uint32_t serial_ = 0;
};

namespace Tweens {

// In the world. A move along one axis leaves the others free.
Tween Move(Object& target, Vec3 to, float seconds);
Tween Move(Object& target, Axis axis, float to, float seconds);
// The same for localPosition.
Tween LocalMove(Object& target, Vec3 to, float seconds);
Tween LocalMove(Object& target, Axis axis, float to, float seconds);
// Hops to a point in the world, in arcs `height` above the straight line. Linear unless set.
Tween Jump(Object& target, Vec3 to, float height, int jumps, float seconds);

Tween Scale(Object& target, Vec3 to, float seconds);
Tween Scale(Object& target, float to, float seconds);
Tween Scale(Object& target, Axis axis, float to, float seconds);

// To a local angle, the whole way: from 0 to -1000 is nearly three turns clockwise.
Tween Rotate(Object& target, float toDegrees, float seconds);
Tween RotateBy(Object& target, float degrees, float seconds);

Tween Fade(Drawable& target, float toAlpha, float seconds);
Tween Tint(Drawable& target, Color to, float seconds);

// Jolts localPosition up to `strength` away, `vibrations` times a second, each time back across the
// middle give or take `randomness` degrees. It leaves the object where it found it, even when killed.
Tween Shake(Object& target, float seconds, float strength, int vibrations = 10, float randomness = 90,
            bool fadeOut = true);

// Hands `set` each value on the way, for as long as `target` exists.
Tween Value(const Entity* target, float from, float to, float seconds, std::function<void(float)> set);

// Every tween with that id.
void Kill(int id);
void Pause(int id);
bool IsRunning(int id);
// Every tween of that object, Drawable or other target.
void KillOf(const Entity& target);
// Restarts every running tween.
void RestartAll();

// For the loop. A tween started during this step first plays in the next.
void Step();

}  // namespace Tweens
