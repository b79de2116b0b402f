#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <optional>
#include <set>
#include <variant>

#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace {

// A quick player's taps run on after the one that closed a conversation or a popup: for so long after it went,
// they were meant for it, not for the ground behind it. Real seconds. A shield that goes by itself, unpressed,
// leaves none.
constexpr float kShieldAfterglow = 0.3f;

struct KeyEvent {
  Key key;
  bool down;
};

struct WheelEvent {
  float notches;
};

// A finger's event, and whether a shield stood when it came: what the player saw then decides whose it is.
struct TouchEvent {
  Touch touch;
  bool shielded = false;
};

class Devices {
 public:
  void BeginFrame() {
    pointer.pressed = pointer.released = false;
    pointer.wheel = 0;
    keysPressed.clear();
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) touch.phase = TouchPhase::Stationary;

    std::erase_if(swallowers, [](const auto& owner) { return !owner; });
    if (!swallowers.empty()) shieldSeenAt = Time::Real();
    swallowed = !swallowers.empty() || (swallowed && pointer.held);

    const auto apply = [this](const auto& event) { return Apply(event); };
    while (!queue.empty() && std::visit(apply, queue.front())) queue.pop_front();
    idlePointer.position = pointer.position;
  }

  std::deque<std::variant<TouchEvent, KeyEvent, WheelEvent>> queue;
  PointerState pointer, idlePointer;
  std::vector<Touch> touches;
  std::set<Key> keysHeld, keysPressed;
  std::vector<Ref<const Entity>> swallowers;
  bool swallowed = false;
  // The real times of the last frame that began under a shield, and of the last press seen under one.
  float shieldSeenAt = -std::numeric_limits<float>::infinity();
  float shieldPressedAt = -std::numeric_limits<float>::infinity();

 private:
  // Each returns false when the event has to wait for the next frame.
  bool Apply(const TouchEvent& queued) {
    const Touch& event = queued.touch;
    const auto touch = std::ranges::find(touches, event.id, &Touch::id);
    if (touch == touches.end()) return ApplyUntouched(queued);
    // A press and a release are each seen where they happened.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;

    touch->position = event.position;
    touch->phase = event.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
    if (primary_ != event.id) return true;
    pointer.position = event.position;
    if (touch->phase == TouchPhase::Ended) {
      pointer.held = false;
      pointer.released = true;
      primary_.reset();
    }
    return true;
  }

  bool ApplyUntouched(const TouchEvent& queued) {
    const Touch& event = queued.touch;
    if (pointer.released) return false;
    const bool begins = event.phase == TouchPhase::Began;
    if (touches.empty()) {
      pointer.position = event.position;
      pointer.pressed = pointer.held = begins;
      if (begins) primary_ = event.id;
      // A press made on a shield that has gone by the time it is seen, such as a conversation that the
      // tap before closed, is still the shield's; and so is one made a moment after a pressed shield went.
      if (begins && queued.shielded) {
        swallowed = true;
        if (!swallowers.empty()) shieldPressedAt = Time::Real();
      }
    }
    if (begins) touches.push_back(event);
    return true;
  }

  bool Apply(const KeyEvent& event) {
    if (event.down) {
      if (keysHeld.insert(event.key).second) keysPressed.insert(event.key);
      return true;
    }
    if (keysPressed.contains(event.key)) return false;
    keysHeld.erase(event.key);
    return true;
  }

  bool Apply(const WheelEvent& event) {
    pointer.wheel += event.notches;
    return true;
  }

  std::optional<int64_t> primary_;
};

Devices& State() { return PerRun<Devices>(); }

}  // namespace

namespace Input {

const PointerState& Pointer() { return State().swallowed ? State().idlePointer : State().pointer; }
const PointerState& UiPointer() { return State().pointer; }

const std::vector<Touch>& Touches() {
  static const std::vector<Touch> kNone;
  return State().swallowed ? kNone : State().touches;
}

bool KeyPressed(Key key) { return State().keysPressed.contains(key); }
bool KeyHeld(Key key) { return State().keysHeld.contains(key); }

void SetSwallowed(const Entity& owner, bool swallowed) {
  std::erase(State().swallowers, &owner);
  if (!swallowed) return;
  State().swallowers.emplace_back(&owner);
  State().swallowed = true;
}

bool IsShielded() {
  const Devices& devices = State();
  return std::ranges::any_of(devices.swallowers, [](const auto& owner) { return static_cast<bool>(owner); }) ||
         (Time::Real() - devices.shieldSeenAt < kShieldAfterglow &&
          devices.shieldSeenAt - devices.shieldPressedAt < kShieldAfterglow);
}

void QueueDown(Vec2 position, int64_t finger) {
  State().queue.push_back(TouchEvent{{finger, TouchPhase::Began, position}, IsShielded()});
}
void QueueMove(Vec2 position, int64_t finger) {
  State().queue.push_back(TouchEvent{{finger, TouchPhase::Moved, position}});
}
void QueueUp(Vec2 position, int64_t finger) {
  State().queue.push_back(TouchEvent{{finger, TouchPhase::Ended, position}});
}
void QueueWheel(float notches) { State().queue.push_back(WheelEvent{notches}); }
void QueueKey(Key key, bool down) { State().queue.push_back(KeyEvent{key, down}); }

void SwallowPress() { State().swallowed = true; }

void BeginFrame() { State().BeginFrame(); }

}  // namespace Input
