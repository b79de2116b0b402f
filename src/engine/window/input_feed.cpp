/*
 * Translates SDL events into calls on Input's queue. The mouse is treated as one more finger: Take
 * converts positions to the game's points, and Press, Move or Release passes them on. These share
 * down_, which holds the accepted presses, so an up is queued only for a finger whose down was.
 */
#include "engine/window/input_feed.h"

#include <SDL_events.h>

#include <utility>

#include "engine/core/app.h"
#include "engine/input/input.h"

namespace {

Key KeyOf(SDL_Keycode code) {
  struct Run {
    SDL_Keycode first, last;
    Key key;
  };
  // Each run needs Key to number its keys in SDL's unbroken order: SDLK_c is 2 past SDLK_a, so it
  // becomes Key::A + 2.
  constexpr Run kRuns[] = {{SDLK_a, SDLK_z, Key::A},
                           {SDLK_0, SDLK_9, Key::Digit0},
                           {SDLK_F1, SDLK_F12, Key::F1},
                           {SDLK_SPACE, SDLK_SPACE, Key::Space},
                           {SDLK_RETURN, SDLK_RETURN, Key::Enter},
                           {SDLK_ESCAPE, SDLK_ESCAPE, Key::Escape},
                           {SDLK_LEFT, SDLK_LEFT, Key::Left},
                           {SDLK_RIGHT, SDLK_RIGHT, Key::Right},
                           {SDLK_UP, SDLK_UP, Key::Up},
                           {SDLK_DOWN, SDLK_DOWN, Key::Down}};
  for (const auto& [first, last, key] : kRuns) {
    if (code >= first && code <= last) return static_cast<Key>(static_cast<int>(key) + code - first);
  }
  return Key::None;
}

}  // namespace

void InputFeed::Take(const SDL_Event& event, const Affine& toScreen, Vec2 windowSize) {
  const auto clicked = [&] { return toScreen(Vec2(event.button.x, event.button.y)); };
  // SDL normally gives touches as fractions of the window, so 0.5 across 800 points is 400 before
  // toScreen.
  const auto touched = [&] { return toScreen(Vec2(event.tfinger.x, event.tfinger.y) * windowSize); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Press(Input::kMouse, clicked());
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Release(Input::kMouse, clicked());
      break;
    case SDL_MOUSEMOTION:
      return Move(Input::kMouse, toScreen(Vec2(event.motion.x, event.motion.y)));
    case SDL_MOUSEWHEEL:
      return Input::QueueWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
      return Press(event.tfinger.fingerId, touched());
    case SDL_FINGERMOTION:
      return Move(event.tfinger.fingerId, touched());
    case SDL_FINGERUP:
      return Release(event.tfinger.fingerId, touched());
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const Key key = KeyOf(event.key.keysym.sym); key != Key::None && !event.key.repeat)
        Input::QueueKey(key, event.type == SDL_KEYDOWN);
      break;
  }
}

void InputFeed::ReleaseAll() {
  // The map is emptied first, so a late release of the same finger finds nothing and queues no
  // second up.
  for (const auto& [finger, position] : std::exchange(down_, {})) Input::QueueUp(position, finger);
}

// A press outside the safe area is not recorded, so its release is dropped too. A second down of a
// held finger is ignored.
void InputFeed::Press(int64_t finger, Vec2 position) {
  // The bars beside the portrait area are not the game's.
  if (Screen::SafeArea().Contains(position) && down_.emplace(finger, position).second)
    Input::QueueDown(position, finger);
}

void InputFeed::Move(int64_t finger, Vec2 position) {
  // The check keeps a hovering mouse out of down_, though its moves are still queued.
  if (down_.contains(finger)) down_[finger] = position;
  Input::QueueMove(position, finger);
}

void InputFeed::Release(int64_t finger, Vec2 position) {
  if (down_.erase(finger)) Input::QueueUp(position, finger);
}
