#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/content/fields.h"

// What a clip does to one bone or object at one moment, relative to its rest.
struct Pose {
  Vec2 offset{};
  float angle = 0;
  Vec2 scale{1, 1};
  float alpha = 1;
};

Pose Mix(const Pose& from, const Pose& to, float amount);

// One number over time. A key is `time: value`, eased InOutSine from the key before, or
// `time: [value, Ease]`. The first and the last key hold before and after them.
class Track {
 public:
  static Track Read(const Node& node);

  bool IsEmpty() const { return keys_.empty(); }
  float End() const { return IsEmpty() ? 0 : keys_.back().time; }
  float At(float time, float whenEmpty) const;

 private:
  struct Key {
    float time, value;
    Ease ease;
  };

  std::vector<Key> keys_;
};

// The tracks of one bone or object. y points up, `angle` is in degrees counter-clockwise, and `scale`
// is both axes at once.
struct Channels {
  static Channels Read(const Node& node);

  Pose At(float time) const;

  std::string target;
  Place place;
  Track x, y, angle, scale, scaleX, scaleY, alpha;
  // The time of the last key.
  float end = 0;
};

// A piece of keyed animation. Without a `length` it lasts until its last key or event.
//   {length: 0.6, events: {0.3: Attack}, keys: {arm: {x: {0: 0, 0.3: [-22, OutQuad], 0.6: 0}}}}
struct Clip {
  struct Event {
    float time;
    std::string name;
  };

  static Clip Read(const Node& node);
  // From the `keys` map alone.
  static Clip ReadKeys(const Node& node);

  int CountEvents(std::string_view eventName) const;

  std::string name;
  float length = 0;
  // In the order of their times.
  std::vector<Event> events;
  std::vector<Channels> keys;
};
