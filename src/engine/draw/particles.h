#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/draw/drawable.h"
#include "engine/draw/sprite.h"

// Sparks, smoke, confetti. Lengths are art units (100 to a world unit), times are game seconds, angles
// are degrees counter-clockwise from the right, and a pair is a range [least, most] to draw from.
//   Particles: {sprite: Art/Fx/Spark, burst: 12, life: [0.3, 0.5], speed: [150, 300], gravity: 600}
class Particles : public Drawable {
 public:
  // These four take in the systems on the objects below. Play starts the emission afresh; on an
  // inactive object it does nothing.
  void Play();
  // Ends the emission; what is in the air lives on.
  void Stop();
  void Clear();
  // Emitting, or with particles in the air.
  bool IsPlaying() const;
  size_t Count() const { return particles_.size(); }

  // For the loop: moves every playing system on by this frame's time.
  static void AdvanceAll();

  void Draw(Painter& painter, const Affine& toScreen) override;
  void Check(Findings& findings) const override;

  // Called when it and the systems below it have played out.
  Signal<> onStopped;

  const Sprite* sprite = nullptr;
  // So many at the start of each round, and `rate` a second throughout its `duration`.
  int burst = 0;
  float rate = 0;
  float duration = 1;
  bool loop = false;
  bool playOnEnable = true;
  // Destroys the object once it has played out.
  bool destroyWhenDone = false;
  // Runs on while the game is paused.
  bool realTime = false;

  Vec2 life{1, 1};
  Vec2 speed{};
  // Times the sprite's own size.
  Vec2 size{1, 1};
  Vec2 angle{};
  // Degrees a second.
  Vec2 spin{};
  // Turns the sprite's right side the way it flies.
  bool faceMotion = false;

  // They fly within half of `spread` to either side of `direction`.
  float direction = 90;
  float spread = 360;
  // They start anywhere in this box, and within `radius` of that point.
  Vec2 box{};
  float radius = 0;
  // Downwards, in units a second squared.
  float gravity = 0;
  // How fast speed dies away: 1 leaves about a third after a second.
  float drag = 0;
  // They stay behind when the object moves on, rather than going with it.
  bool worldSpace = false;

  // Factors spread evenly from birth to death.
  std::vector<float> sizeOverLife;
  std::vector<Color> colorOverLife{{}, {}, {1, 1, 1, 0}};

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, life, size, angle, spin;
  };

  void OnEnable() override;
  void OnDisable() override;

  void Begin();
  void Advance(float seconds);
  void Emit(int count);
  // From art units around the object to the space that the particles fly in.
  Affine ToFlightSpace() const;

  std::vector<Particle> particles_;
  RandomSource random_;
  Roster<Particles>::Seat seat_;
  float clock_ = 0;
  float owed_ = 0;
  // The length of an art unit in flight space, when the last particle was born.
  float unit_ = 1;
  bool emitting_ = false;

  FIELDS(Particles, sprite, burst, rate, duration, loop, playOnEnable, destroyWhenDone, realTime, life, speed, size,
         angle, spin, faceMotion, direction, spread, box, radius, gravity, drag, worldSpace, sizeOverLife,
         colorOverLife)
};
