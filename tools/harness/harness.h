#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "game.h"
#include "harness/description.h"
#include "harness/spot.h"

// Plays the real game, with its real scenes and assets, on a simulated clock and without a display.
// Time passes only inside the waits and the input calls. What cannot be done throws, with the reason.
class Harness {
 public:
  explicit Harness(RunOptions runOptions) : options(std::move(runOptions)) {}
  virtual ~Harness() = default;

  // Opens the game at a scene. `prepare` runs just before the scene loads: the place to set Prefs or provide files.
  void Start(const std::string& scene = kFirstScene, const Action& prepare = {});
  // The same, but with the first scene's services running, consent given and the loading bar skipped.
  void StartAt(const std::string& scene, const Action& prepare = {});
  // Closes it as the window's close button does. False when progress could not be saved.
  bool Quit();
  // Closes it and opens it again on the same data folder, so many seconds later. `prepare` is not run again.
  void Restart(double secondsAway = 0);

  // At the scene's frame rate; seconds are real ones.
  void Frames(int count = 1);
  void RunFor(double seconds);
  // False when the time ran out first.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double limitSeconds = 30);
  [[nodiscard]] bool WaitForScene(std::string_view name, double limitSeconds = 30);
  [[nodiscard]] bool WaitForText(std::string_view words, double limitSeconds = 30);

  // Each event is followed by a frame, and takes the path of a real finger: what covers a button swallows its tap.
  // A press on the world waits up to a second for a shield to go, and throws if one stays.
  //   Tap("ShopPanel.btnClose");   Tap(card->Owner());   TapText("Accept");   Tap(Spot::InWorld({0, 2, 0}));
  void Tap(const Spot& spot);
  void TapText(std::string_view words) { Tap(Spot::Reading(words)); }
  void Down(const Spot& spot);
  void Move(const Spot& spot);
  void Up();
  // Comes to rest before it lets go, so a list stays where it was put.
  void Drag(const Spot& from, const Spot& to, double seconds = 0.2);
  void Wheel(const Spot& spot, float notches);
  void PressKey(Key key);

  // See inspector.h for REFs.
  Json Get(std::string_view ref) const;
  Json All(std::string_view type) const;
  void Set(std::string_view ref, const Json& value);

  // Every text that is shown, without its tags.
  std::vector<std::string> Texts() const;
  bool Shows(std::string_view words) const;
  bool Shows(const Object& object) const;

  const std::string& Scene() const;
  // A direct load, past any transition.
  void Load(const std::string& scene);
  void SetClock(UtcTime now);
  // As the window does when it is minimised or hidden, and when it shows again.
  void SetWindowShown(bool shown);
  // The exceptions that the game has caught so far, earlier runs included.
  std::vector<std::string> CaughtErrors() const;
  void Shot(const std::string& pngFile) const;

  // For the next start.
  RunOptions options;

 protected:
  // Every frame goes through here.
  virtual void RunFrame(Engine& engine, double seconds) { engine.Frame(seconds); }

 private:
  void RequireRunning() const;

  std::optional<Engine> engine_;
  std::string firstScene_;
  std::string skippedTo_;
  std::vector<std::string> earlierErrors_;
  Vec2 pointer_{};
};

// "2026-03-05T10:00:00Z"; a fraction of a second and an offset such as +07:00 are understood. Throws otherwise.
UtcTime ParseUtc(const std::string& text);
