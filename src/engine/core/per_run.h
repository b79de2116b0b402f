#pragma once

namespace Run {

// Has `release` called when the run ends; the latest registration goes first.
void AtEnd(void (*release)());
// Forgets everything that PerRun holds. Only the Engine calls this.
void End();

}  // namespace Run

// The run's one T, made on first use. All state that outlives a scene lives here rather than in a
// static, so that a test can close the game and open it again. Main thread only.
template <class T>
T& PerRun() {
  static T* state = nullptr;
  if (!state) [[unlikely]] {
    state = new T();
    Run::AtEnd([] {
      delete state;
      state = nullptr;
    });
  }
  return *state;
}
