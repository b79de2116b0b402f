/*
 * Starts, changes and stops tweens, which live as records in TweenPool. A record holds its target,
 * its duration and a closure that applies an amount of progress, and mostly another that reads the
 * starting value. Numbers, vectors and colours are widened to one four-part value so that records
 * have one shape. The closures refer to the target directly, so none may run after the target is
 * gone.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_pool.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/draw/drawable.h"

namespace {

using Record = TweenPool::Record;
using Wide = TweenPool::Value;

Wide Widened(Vec3 value) { return {value, 0}; }
Wide Widened(float value) { return {value, 0, 0, 0}; }
Wide Widened(Color color) { return {color.r, color.g, color.b, color.a}; }

template <class T, class Get, class Set>
Tween Animate(const Entity& target, T to, float seconds, Get get, Set set) {
  // The end is fixed now, but the start is left to `read`, for the pool to ask for. `get` and
  // `set` are copied into the closures, as the record outlives this call.
  return TweenPool::Get().Start({
      .target = &target,
      .read = [get] { return Widened(get()); },
      .apply = [set](const Record& tween, float amount) { set(Mix(tween.from, tween.to, amount)); },
      .to = Widened(to),
      .seconds = seconds,
  });
}

Tween AnimateField(const Entity& target, Vec3& field, Vec3 to, float seconds) {
  // Capturing the reference parameter binds to the field itself, so the closures stay valid after
  // this function returns, for as long as the field exists.
  return Animate(
      target, to, seconds, [&field] { return field; }, [&field](Wide value) { field = value; });
}

Tween AnimateField(const Entity& target, float& field, float to, float seconds) {
  return Animate(
      target, to, seconds, [&field] { return field; }, [&field](Wide value) { field = value.x; });
}

int Index(Axis axis) { return static_cast<int>(axis); }

template <class Visitor>
void ForEachWithId(int id, Visitor visit) {
  TweenPool::Get().ForEach([&](Tween tween, const Record& record) {
    if (record.id == id) visit(tween);
  });
}

// The points that a shake goes through, from the middle back to the middle.
std::vector<Vec2> ShakePath(uint64_t seed, int jolts, float strength, float randomness, bool fadeOut) {
  RandomSource random(seed);
  // One point more than there are jolts. The first and the last stay at zero, so the shake begins
  // and ends without an offset.
  std::vector<Vec2> path(jolts + 1, Vec2{});
  float angle = random.Range(0.f, 360.f);
  for (int i = 1; i < jolts; ++i) {
    // With 5 jolts and a strength of 10 the four outer points reach 10, 7.5, 5 and 2.5.
    const float reach = fadeOut ? strength * static_cast<float>(jolts - i) / static_cast<float>(jolts - 1) : strength;
    path[i] = Vec2(std::cos(ToRadians(angle)), std::sin(ToRadians(angle))) * reach;
    // Each jolt goes to roughly the opposite side. After 30 degrees with a randomness of 20, the
    // next lies between 190 and 230.
    angle += 180 + random.Range(-randomness, randomness);
  }
  return path;
}

}  // namespace

namespace Tweens {

Tween Move(Object& target, Vec3 to, float seconds) {
  return Animate(
      target, to, seconds, [&target] { return target.Position(); },
      [&target](Wide value) { target.SetPosition(value); });
}

Tween Move(Object& target, Axis axis, float to, float seconds) {
  const auto set = [&target, axis](Wide value) {
    // Reads the whole position anew each time and replaces one axis, so that something else can
    // move the other axes meanwhile.
    Vec3 position = target.Position();
    position[Index(axis)] = value.x;
    target.SetPosition(position);
  };
  return Animate(
      target, to, seconds, [&target, axis] { return target.Position()[Index(axis)]; }, set);
}

Tween LocalMove(Object& target, Vec3 to, float seconds) {
  return AnimateField(target, target.localPosition, to, seconds);
}

Tween LocalMove(Object& target, Axis axis, float to, float seconds) {
  return AnimateField(target, target.localPosition[Index(axis)], to, seconds);
}

Tween Jump(Object& target, Vec3 to, float height, int jumps, float seconds) {
  // Linear keeps the hops equally long. The new `apply` below replaces Move's but still uses its
  // `from` and `to`.
  const Tween jump = Move(target, to, seconds).Ease(Ease::Linear);
  TweenPool::Get().Find(jump)->apply = [&target, height, jumps](const Record& tween, float amount) {
    // The fraction of the current hop. With 2 jumps an amount of 0.25 gives 0.5, where 4 * 0.5 *
    // 0.5 makes the full height. At an amount of 1 it is 0, so the object lands exactly on `to`.
    const float hop = std::fmod(amount * static_cast<float>(jumps), 1.f);
    target.SetPosition(Vec3(Mix(tween.from, tween.to, amount)) + Vec3(0, 4 * height * hop * (1 - hop), 0));
  };
  return jump;
}

Tween Scale(Object& target, Vec3 to, float seconds) { return AnimateField(target, target.localScale, to, seconds); }

Tween Scale(Object& target, float to, float seconds) { return Scale(target, Vec3(to), seconds); }

Tween Scale(Object& target, Axis axis, float to, float seconds) {
  return AnimateField(target, target.localScale[Index(axis)], to, seconds);
}

Tween Rotate(Object& target, float toDegrees, float seconds) {
  // Angles are mixed as plain numbers, not the short way round: from 350 to 10 it turns back
  // through 340 degrees.
  return AnimateField(target, target.localAngles.z, toDegrees, seconds);
}

Tween RotateBy(Object& target, float degrees, float seconds) {
  const Tween turn = Rotate(target, degrees, seconds);
  // Here `to` holds the degrees to turn by and not a final angle. From 30 by 90, half way is 75.
  TweenPool::Get().Find(turn)->apply = [&target](const Record& tween, float amount) {
    target.localAngles.z = tween.from.x + tween.to.x * amount;
  };
  return turn;
}

Tween Fade(Drawable& target, float toAlpha, float seconds) {
  return AnimateField(target, target.color.a, toAlpha, seconds);
}

Tween Tint(Drawable& target, Color to, float seconds) {
  const auto set = [&target](Wide value) { target.color = {value.r, value.g, value.b, value.a}; };
  return Animate(
      target, to, seconds, [&target] { return target.color; }, set);
}

Tween Shake(Object& target, float seconds, float strength, int vibrations, float randomness, bool fadeOut) {
  // 0.5 seconds at 20 vibrations make 10 jolts. At least 2 are needed for one point away from the
  // middle.
  const int jolts = std::max(2, RoundToInt(seconds * static_cast<float>(vibrations)));
  // It adds only the change in its offset, so that the object can be moved meanwhile.
  auto apply = [&target, jolts, path = ShakePath(Time::FrameCount(), jolts, strength, randomness, fadeOut),
                last = Vec2{}](const Record&, float amount) mutable {
    const float along = Clamp01(amount) * static_cast<float>(jolts);
    // At an amount of 1 `along` equals `jolts`, and the next point would lie past the end of the
    // path. With 4 jolts this gives jolt 3 at its full fraction, which is the last point.
    const int jolt = std::min(FloorToInt(along), jolts - 1);
    const Vec2 offset = Mix(path[jolt], path[jolt + 1], along - static_cast<float>(jolt));
    // `last` lives in the closure, hence `mutable`. The changes sum to the current offset, so
    // after the last point the shake has added nothing, but for rounding.
    target.localPosition += Vec3(offset - std::exchange(last, offset), 0);
  };
  // There is no `read`, since `apply` ignores the record. A shake cut off midway would leave its
  // current offset in the position, hence `finishesWhenKilled`.
  return TweenPool::Get().Start({.target = &target,
                                 .apply = std::move(apply),
                                 .seconds = seconds,
                                 .finishesWhenKilled = true,
                                 .ease = Ease::Linear});
}

Tween Value(const Entity* target, float from, float to, float seconds, std::function<void(float)> set) {
  // Both ends are kept in the closure, so the record needs neither `read` nor `to`.
  auto apply = [set = std::move(set), from, to](const Record&, float amount) { set(Mix(from, to, amount)); };
  return TweenPool::Get().Start({.target = target, .apply = std::move(apply), .seconds = seconds});
}

void Kill(int id) {
  ForEachWithId(id, [](Tween tween) { tween.Kill(); });
}

void Pause(int id) {
  ForEachWithId(id, [](Tween tween) { tween.Pause(); });
}

bool IsRunning(int id) {
  bool isRunning = false;
  // True if at least one tween with the id runs, and false when none has it.
  ForEachWithId(id, [&](Tween tween) { isRunning |= tween.IsRunning(); });
  return isRunning;
}

void KillOf(const Entity& target) {
  TweenPool::Get().ForEach([&](Tween, Record& record) {
    // Compares the entity itself, so a Fade, whose target is the Drawable, is not found through
    // the Drawable's object.
    if (record.target == &target) record.Kill();
  });
}

void RestartAll() {
  TweenPool::Get().ForEach([](Tween tween, const Record& record) {
    // Paused tweens keep their place and stay paused.
    if (!record.paused) tween.Restart();
  });
}

void Step() { TweenPool::Get().Step(Time::Delta()); }

}  // namespace Tweens
