#pragma once

#include "engine/core/app.h"

// One run of the game, from opening its data folder to closing it. Only one exists at a time; when it
// goes, all state of the run goes with it.
class Engine {
 public:
  // Throws, with one line for the player, when the data folder cannot be used.
  explicit Engine(RunOptions options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // Runs one frame that covers `realSeconds`. `draw` is called at the point where it can be drawn.
  void Frame(double realSeconds, const Action& draw = {});
  // Brings in a scene between two frames, and starts it.
  void LoadScene(const std::string& name);

  // The game has gone to the background.
  void Suspend();
  // Whether the window can be seen. While it cannot, game time stands still, as on a phone whose game is
  // in the background, and the sound waits; real time goes on. It goes on from where it stood.
  void SetShown(bool shown);
  // Ends the game in order. False when progress could not be saved. The destructor does it otherwise.
  bool Quit();

 private:
  void AdvanceScenes();

  // First, so that the run's state is cleared even when the constructor throws.
  struct RunScope {
    RunScope();
    ~RunScope();
  } scope_;
  bool hasQuit_ = false;
  bool isShown_ = true;
};
