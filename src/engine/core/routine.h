#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

class Component;

// What a routine can wait for. No wait ends in the step that began it.
struct Wait {
  enum class Kind { GameTime, RealTime, EndOfFrame };

  static Wait Seconds(float seconds) { return {Kind::GameTime, seconds}; }
  static Wait RealSeconds(float seconds) { return {Kind::RealTime, seconds}; }
  static Wait NextFrame() { return RealSeconds(0); }
  static Wait EndOfFrame() { return {Kind::EndOfFrame, 0}; }

  Kind kind = Kind::GameTime;
  float seconds = 0;
};

// Work spread over frames, run by Component::StartRoutine:
//   Routine Door::Swing(float hold) { Open(); co_await Wait::Seconds(hold); Close(); }
// Write it as a member or free function that takes its arguments by value, never as a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }

    Wait wait;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Runs to the next wait. False when the routine has ended instead.
  bool Resume() {
    handle_.resume();
    return !handle_.done();
  }
  Wait Awaited() const { return handle_.promise().wait; }

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

enum class RoutineId : uint64_t { None };

// The waiting routines of all components.
namespace Routines {

RoutineId Start(Component& owner, Routine routine);
void Stop(RoutineId id);
void ResumeDue();
void ResumeAtEndOfFrame();

}  // namespace Routines
