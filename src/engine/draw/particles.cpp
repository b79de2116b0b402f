/*
 * Plays particle effects by stepping plain structs every frame and drawing each as a sprite. Begin
 * enters a system in the run's roster and notes the burst it owes; AdvanceAll then steps the
 * roster, where Advance moves and ages the particles, drops the dead and has Emit add new ones.
 * New particles come after the move, so they are first drawn where they were born. A system leaves
 * the roster when it is disabled, or once it and those below it have played out.
 */
#include "engine/draw/particles.h"

#include "engine/content/findings.h"
#include "engine/core/object.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/draw/painter.h"
#include "engine/draw/scene_drawing.h"

namespace {

struct Playing {
  Roster<Particles> systems;
  // Seeds each system, apart from the stream that the rules draw from.
  RandomSource seeds;
};

float Mix(float a, float b, float t) { return std::lerp(a, b, t); }
Color Mix(Color a, Color b, float t) {
  return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

// Keys lie evenly over 0 to 1: with keys 1, 1, 0 a fraction of 0.75 falls at 1.5, halfway between
// the last two, and gives 0.5. The cap on the second index serves a single key and a fraction of
// 1.
template <class T>
T OverLife(const std::vector<T>& keys, float fraction, T none) {
  if (keys.empty()) return none;
  const float at = fraction * static_cast<float>(keys.size() - 1);
  const auto before = static_cast<size_t>(at);
  return Mix(keys[before], keys[std::min(before + 1, keys.size() - 1)], at - static_cast<float>(before));
}

Vec2 Heading(float degrees) { return {std::cos(ToRadians(degrees)), std::sin(ToRadians(degrees))}; }

}  // namespace

void Particles::Play() {
  for (const auto& system : Owner().GetAllInChildren<Particles>()) system->Begin();
}

// Only lowers the flags; the next Advance finds that a system is done and reports it.
void Particles::Stop() {
  for (const auto& system : Owner().GetAllInChildren<Particles>()) system->emitting_ = false;
}

void Particles::Clear() {
  for (const auto& system : Owner().GetAllInChildren<Particles>()) system->particles_.clear();
}

bool Particles::IsPlaying() const {
  const auto plays = [](const auto& system) { return system->emitting_ || !system->particles_.empty(); };
  return plays(this) || std::ranges::any_of(Owner().GetAllInChildren<Particles>(), plays);
}

// Advance may take a system out of the roster, or destroy its owner, in the middle of this walk.
void Particles::AdvanceAll() {
  PerRun<Playing>().systems.ForEach(
      [](Particles& system) { system.Advance(system.realTime ? Time::RealDelta() : Time::Delta()); });
}

void Particles::OnEnable() {
  if (playOnEnable) Begin();
}

void Particles::OnDisable() {
  emitting_ = false;
  particles_.clear();
  seat_.Leave();
}

// Leaves particles from an earlier round in the air.
void Particles::Begin() {
  if (!IsEnabled() || !Owner().IsActive()) return;
  Playing& playing = PerRun<Playing>();
  playing.systems.Join(*this, seat_);
  random_ = RandomSource(playing.seeds.Bits());
  emitting_ = true;
  clock_ = 0;
  // The burst waits for the frame's step, since an effect is often moved into place after it wakes.
  owed_ = static_cast<float>(burst);
}

void Particles::Advance(float seconds) {
  // An exponential makes the loss independent of the frame's length: two half steps multiply to
  // the factor of a whole one.
  const float slowing = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.velocity = (particle.velocity - Vec2(0, gravity * unit_ * seconds)) * slowing;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  if (emitting_) {
    // Fractions carry over: at a rate of 10 and steps of 0.016 seconds, each step owes 0.16 and
    // the seventh emits one. Without a loop, only the time left in the round counts.
    owed_ += rate * (loop ? seconds : std::min(seconds, duration - clock_));
    clock_ += seconds;
    if (loop && clock_ >= duration) {
      clock_ = 0;
      owed_ += static_cast<float>(burst);
    }
    const int due = FloorToInt(owed_);
    owed_ -= static_cast<float>(due);
    if (due > 0) Emit(due);
    // With neither loop nor rate this ends after the first step, once the burst is out.
    emitting_ = loop || (rate > 0 && clock_ < duration);
  }

  // This also asks the systems below, so a parent without particles stays in the roster until they
  // finish.
  if (IsPlaying()) return;
  seat_.Leave();
  if (destroyWhenDone) Owner().Destroy();
  onStopped();
}

void Particles::Emit(int count) {
  const Affine toFlight = ToFlightSpace();
  unit_ = glm::length(toFlight.y);
  const auto within = [&](Vec2 range) { return Mix(range.x, range.y, random_.Value()); };
  const auto around = [&](float width) { return within({-width / 2, width / 2}); };
  for (int i = 0; i < count; ++i) {
    Vec2 start{around(box.x), around(box.y)};
    // The root spreads the points evenly over the disc; without it they would crowd the middle. A
    // draw of 0.25 lands at half the radius.
    const float distance = radius * std::sqrt(random_.Value());
    start += Heading(around(360)) * distance;
    const Vec2 heading = Heading(direction + around(spread));
    // The floor on life keeps Draw from dividing by zero.
    particles_.push_back({.position = toFlight(start),
                          .velocity = toFlight.Direction(heading * within(speed)),
                          .age = 0,
                          .life = std::max(within(life), 1e-3f),
                          .size = within(size) * unit_,
                          .angle = within(angle),
                          .spin = within(spin)});
  }
}

Affine Particles::ToFlightSpace() const { return worldSpace ? ArtToWorld(Owner()) : Affine{}; }

void Particles::Draw(Painter& painter, const Affine& toScreen) {
  if (!sprite || particles_.empty()) return;
  // Undoes the flight space first, because `toScreen` starts from art units around the object.
  const Affine flightToScreen = toScreen * ToFlightSpace().Inverse();
  for (const Particle& particle : particles_) {
    const float fraction = particle.age / particle.life;
    const float turn =
        particle.angle + (faceMotion ? ToDegrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0);
    const Vec2 scale(particle.size * OverLife(sizeOverLife, fraction, 1.f));
    painter.DrawSprite(*sprite, flightToScreen * Affine::From(particle.position, turn, scale),
                       color * OverLife(colorOverLife, fraction, Color{}));
  }
}

void Particles::Check(Findings& findings) const {
  findings.Require(sprite || (burst == 0 && rate == 0), Where(), "particles need a sprite");
  findings.Require(duration > 0, Where(), "the duration must be above 0");
}
