#pragma once

#include <map>
#include <set>
#include <span>

#include "engine/core/random.h"
#include "harness/harness.h"
#include "monkey/reach.h"

// Plays at random, but mostly on buttons, cards and map objects, and on the least used of them first, so
// that it gets everywhere. It throws when the game has caught an exception or offers no way on.
class Monkey {
 public:
  // `game` has been started. The same seed makes the same moves.
  Monkey(Harness& harness, uint64_t seed) : game(harness), dice(seed) {}

  // One move: a tap, a double tap, a drag, a wait, a new screen size, a new day, a restart...
  void Move();
  // Presses one button whose path holds none of those words.
  void Press(std::span<const std::string_view> avoiding = {});
  // Walks to something on a map, plays a card in a battle, or else presses a button.
  void Play();
  // Closes things, and does as tutorials ask, until the scene is calm.
  void Settle();
  void Wait(double seconds);
  void Draw();

  double SecondsPlayed() const { return secondsPlayed; }
  // Which scenes and screens it has seen.
  void PrintReport() const;
  // The last moves, for a failure.
  void PrintTrail() const;

  // Called after each touch, and every few frames.
  Action watch;

 private:
  struct Habit {
    int weight;
    void (Monkey::*move)();
  };

  void Frames(int count);
  void Note(std::string move);
  Vec2 AnyPoint();
  const Reach::Target& Pick(const std::vector<Reach::Target>& targets);
  void TapAt(Vec2 point);
  void DragTo(Vec2 from, Vec2 to);
  void RequireHeroCanWalk();

  void PressAny() { Press(); }
  void DoubleTap();
  void TapTwoAtOnce();
  void TapAnywhere();
  void DragAnywhere();
  void TurnWheel();
  void Idle();
  void Resize();
  void ChangeDay();
  void Restart();

  Harness& game;
  RandomSource dice;
  double secondsPlayed = 0;
  std::map<std::string, double> secondsByScene;
  std::map<std::string, int> usesByTarget;
  std::map<std::string, int> tally;
  std::vector<std::string> trail;
};
