#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

// Letters, digits and function keys each run in order, so a backend can map them by range.
ENUM(Key, None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit0, Digit1, Digit2,
     Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Space,
     Enter, Escape, Left, Right, Up, Down);

enum class TouchPhase { Began, Moved, Stationary, Ended };

// A finger on the screen, or the mouse while its button is down.
struct Touch {
  int64_t id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
};

// The mouse, or the first finger down. Held is true from the frame of the press up to, but not
// including, the frame of the release.
struct PointerState {
  Vec2 position{};
  bool pressed = false;
  bool held = false;
  bool released = false;
  // Notches turned in this frame; away from the player is positive.
  float wheel = 0;
};

// What the player does, as it stands for the whole of this frame. Positions are screen pixels, y up.
namespace Input {

const PointerState& Pointer();
inline Vec2 PointerPosition() { return Pointer().position; }
inline bool PointerPressed() { return Pointer().pressed; }
inline bool PointerHeld() { return Pointer().held; }
inline bool PointerReleased() { return Pointer().released; }
inline float Wheel() { return Pointer().wheel; }
const std::vector<Touch>& Touches();

bool KeyPressed(Key key);
bool KeyHeld(Key key);

// While any owner swallows the pointer, and to the end of a press that one saw or that was made while one
// stood or a moment after one that was pressed went, only the UI hears of it: the calls above report no press, touch or
// wheel. Content asks for this with a PointerShield.
void SetSwallowed(const Entity& owner, bool swallowed);
// The press under way is the UI's: to its end, the calls above report none of it.
void SwallowPress();
// The pointer whether or not it is swallowed.
const PointerState& UiPointer();
// Whether a press made now would be the UI's alone.
bool IsShielded();

// For the window and the harness. Events take effect at the start of the next frame; a down and an up
// of one finger or key never share a frame, so the game sees even the shortest tap.
inline constexpr int64_t kMouse = -1;
void QueueDown(Vec2 position, int64_t finger = kMouse);
void QueueMove(Vec2 position, int64_t finger = kMouse);
void QueueUp(Vec2 position, int64_t finger = kMouse);
void QueueWheel(float notches);
void QueueKey(Key key, bool down);

// For the loop.
void BeginFrame();

}  // namespace Input
