#pragma once

#include <cstdint>
#include <map>

#include "engine/core/math.h"

union SDL_Event;

// Hands the window's mouse, touch, wheel and key events on to Input.
class InputFeed {
 public:
  // `toScreen` takes the window's points to the game's; `windowSize` is in those points.
  void Take(const SDL_Event& event, const Affine& toScreen, Vec2 windowSize);
  // For when the window will not hear how a press ends.
  void ReleaseAll();

 private:
  void Press(int64_t finger, Vec2 position);
  void Move(int64_t finger, Vec2 position);
  void Release(int64_t finger, Vec2 position);

  // Where each finger that is down was last seen.
  std::map<int64_t, Vec2> down_;
};
