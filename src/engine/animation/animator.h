#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/object.h"

class Drawable;
class Rig;

// Plays keyed tracks (see clip.h) on objects, named as for Object::Find or `.` for its own. x, y and
// angle add to what the object has, the scales multiply it, and alpha multiplies every Drawable at and
// below it. What the game sets meanwhile becomes the new rest. Decoration needs one line:
//   Animator: {loop: {.: {y: {0: 0, 0.5: 12, 1: 0}}}}                  # bob
//   Animator: {loop: {Rays: {angle: {0: 0, 8: [-360, Linear]}}}}       # spin
//   Animator: {once: {.: {scale: {0: 0, 0.3: [1, OutBack]}}}}          # pop in whenever it is shown
// More takes states. One plays its `keys`, or a `clip` of the Rig at or below the object, and holds its
// last pose unless it has `loop: true`.
//   Animator:
//     start: Idle                                                      # without it, none until a transition
//     states:
//       Idle: {clip: Idle, loop: true}
//       Walk: {clip: Walk, loop: true}
//       Flash: {keys: {Glow: {alpha: {0: 1, 0.4: 0}}}}
//     transitions:                                                     # the first that applies; one a frame
//       - {to: Flash, trigger: hit}                                    # without `from`: from any state
//       - {from: Flash, to: Idle}                                      # without a condition: at its end
//       - {from: Idle, to: Walk, value: moveSpeed, above: 0.01}
//       - {from: Walk, to: Idle, value: moveSpeed, below: 0.01}
// When it stops being live it puts everything back to rest and forgets its state and triggers.
class Animator : public Component {
 public:
  // A trigger stays set until a transition takes it.
  void SetTrigger(const std::string& name) { triggers_.insert(name); }
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  // 0 until set.
  float GetFloat(const std::string& name) const;

  // Goes back to the beginning of `loop`, `once` or the starting state.
  void Restart();
  // Empty while in none.
  const std::string& CurrentState() const { return state_; }

  void Check(Findings& findings) const override;

  // For the loop.
  static void StepAll();

  float speed = 1;
  // Keyed tracks ignore the time scale.
  bool realTime = false;

 private:
  struct State {
    Node keys;
    // Until the last key unless set.
    std::optional<float> length;
    std::string clip;
    bool loop = false;

    FIELDS(State, keys, length, clip, loop)
  };

  struct Transition {
    std::string from, to, trigger, value;
    std::optional<float> above, below;

    FIELDS(Transition, from, to, trigger, value, above, below)
  };

  // A number that is animated about its rest, and that the game may set as well.
  struct Driven {
    float Rest(float current);
    void Add(float& value, float amount) { value = written = Rest(value) + amount; }
    void Multiply(float& value, float factor) { value = written = Rest(value) * factor; }

    float rest = 0;
    float written = std::numeric_limits<float>::quiet_NaN();
  };

  // One object that the current state moves.
  struct Puppet {
    Ref<Object> object;
    Driven x, y, angle, scaleX, scaleY;
    // Indices into `fades_`.
    std::vector<size_t> fades;
  };

  // One Drawable that the current state fades. Puppets above one another share it.
  struct Fade {
    Ref<Drawable> drawable;
    Driven alpha;
    float factor = 1;
  };

  void OnEnable() override;
  void OnDisable() override;

  void Step();
  void Begin();
  void Enter(const State& state);
  // At rest without a time.
  void Show(std::optional<float> time);
  void Release();
  bool Applies(const Transition& transition) const;

  Node loop;
  Node once;
  std::string start;
  std::map<std::string, State> states;
  std::vector<Transition> transitions;

  std::set<std::string> triggers_;
  std::map<std::string, float> floats_;
  std::string state_;
  bool begun_ = false;
  bool looping_ = false;
  float time_ = 0;
  Clip playing_;
  Ref<Rig> rig_;
  // One for each entry of the clip's keys.
  std::vector<Puppet> puppets_;
  std::vector<Fade> fades_;
  Roster<Animator>::Seat seat_;

  FIELDS(Animator, loop, once, start, states, transitions, speed, realTime, kInspectOnly, state_)
};
