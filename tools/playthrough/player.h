#pragma once

#include <functional>
#include <string>

#include "data/game_data.h"
#include "harness/harness.h"
#include "playthrough/diary.h"
#include "support/require.h"

// Where the control players differ from the ordinary one.
struct Style {
  bool upgrades = true;
  // Meets each boss once without playing a card, before fighting it in earnest.
  bool triesBossesWithoutCards = false;
};

// A person at the game. The harness is private, so the habits in this folder can tap, drag, wait and sleep, but
// cannot set a field or load a scene. Whatever cannot be done throws, with the reason.
class Player {
 public:
  Player(const RunOptions& options, Style playStyle, bool printsFights);

  void OpenTheGame();
  // Closes the game, and opens it at the usual hour of the next day.
  void Sleep();
  void CloseTheGame();

  // Scrolls to it and taps it, once it is there and nothing is in the way; then takes a moment.
  void Press(const Object& widget);
  void Press(const std::string& ref);
  // False for a button that is hidden or dimmed.
  bool PressIfOffered(const std::string& ref);
  void Pause(double seconds);
  // Taps away whatever comes up meanwhile. `what` completes "waited in vain for".
  void Await(std::string_view what, const std::function<bool()>& condition);
  // Until the map or the lobby has been free for a moment: follows tutorials, and closes the screens left open.
  // A battle counts as free.
  void Settle();

  bool Sees(const std::string& ref) const;
  Json Read(const std::string& ref) const;
  const std::string& Scene() const { return game_.Scene(); }
  static UserData& Records() { return GameData::UserData(); }
  // False when the game is not running.
  bool Shot(const std::string& pngFile) const;

  // A BattleBot or a MapBot that plays for this player.
  template <class Bot>
  Bot Hire() {
    return Bot(game_);
  }

  const Style style;
  Diary diary;

 private:
  void RequireNoFault() const;
  void ScrollTo(const Object& widget);

  Harness game_;
  UtcTime wakingTime_;
  bool hasWatchedAVideo_ = false;
  bool isRunning_ = false;
};
