/*
 * Builds a fixed list of visits: the lobby's buttons, the furthest chapter's map, and a battle. A
 * stop can be run by itself, since it makes its own monkey and goes home before it arrives. With
 * presses above 0 it then pokes about where it landed. Faults are passed on to the caller.
 */
#include "monkey/tour.h"

#include "data/config/game_static_value.h"
#include "lobby/chapters/chapters.h"
#include "monkey/monkey.h"

namespace {

constexpr const char* kLobbyButtons[] = {"ToggleGroupButton._buttons[0]",
                                         "ToggleGroupButton._buttons[1]",
                                         "ToggleGroupButton._buttons[3]",
                                         "ToggleGroupButton._buttons[4]",
                                         "HomeScene.btnArena",
                                         "HomeScene.btnDailyQuest",
                                         "HomeScene.btnAFK",
                                         "HomeScene.btnLegendTower",
                                         "HomeScene.btnSetting"};
constexpr std::string_view kWaysOut[] = {"Close", "Back", "Shade", "Fight", "Quit", "Reset"};

// A new player has no lobby to go to, and is sent on to the first map.
void GoHome(Harness& game, Monkey& monkey) {
  if (game.Scene() != "HomeScene") game.Load("HomeScene");
  monkey.Wait(0.2);
  monkey.Settle();
}

}  // namespace

std::vector<TourStop> Tour(int presses) {
  std::vector<TourStop> stops;
  const auto add = [&](std::function<void(Harness&, Monkey&)> arrive) {
    // Captured by value, as the stops outlive this call. The seed is the stop's place in the list
    // (0 for the first), so a stop plays alike in each run.
    stops.push_back([presses, arrive, seed = stops.size()](Harness& game) {
      Monkey monkey(game, seed);
      try {
        GoHome(game, monkey);
        arrive(game, monkey);
        for (int press = 0; press < presses; ++press) monkey.Press(kWaysOut);
      } catch (const std::exception&) {
        // Without presses the caller tries many stops that may fail, and the trails would drown
        // its output.
        if (presses > 0) monkey.PrintTrail();
        throw;
      }
    });
  };
  for (const char* button : kLobbyButtons) {
    add([button](Harness& game, Monkey& monkey) {
      // Settling may have led on to a map, where this button does not exist.
      if (game.Scene() == "HomeScene") game.Tap(button);
      monkey.Wait(1.1);
    });
  }
  add([](Harness&, Monkey& monkey) {
    Chapters::Enter(Chapters::Furthest(), ChapterMode::Easy);
    monkey.Wait(3);
    monkey.Settle();
    monkey.Draw();
  });
  add([](Harness& game, Monkey& monkey) {
    game.Load(GameStaticValue::STR_GAMEPLAY_MODE_NORMAL);
    monkey.Wait(3);
    for (int card = 0; card < 6; ++card) monkey.Play();
    monkey.Wait(3);
    monkey.Draw();
  });
  return stops;
}
