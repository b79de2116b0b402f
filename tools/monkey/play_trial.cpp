/*
 * Lets the monkey play for the given game time, with the auditor looking on, then settles the game
 * and reports; a thrown fault prints the trail and the seed that repeats it.
 */
#include "monkey/auditor.h"
#include "monkey/monkey.h"
#include "monkey/trials.h"
#include "support/scratch_folder.h"

bool PlayTrial(const Setup& setup, double seconds, const std::string& shotFile) {
  const ScratchFolder folder;
  Harness game(setup.WriteSave(folder.Path()));
  game.Start();
  std::map<std::string, int> complaints;
  Auditor auditor;
  Monkey monkey(game, setup.seed);
  monkey.watch = [&] {
    auditor.Look();
    // Each time, since a restart forgets the listener.
    Log::Listen([&](Log::Level level, std::string_view line) {
      if (level > Log::Level::Info) ++complaints[std::string(line)];
    });
  };
  bool isSound = true;
  try {
    // One frame, so that `watch` has set the listener before the first move.
    monkey.Wait(0);
    while (monkey.SecondsPlayed() < seconds) monkey.Move();
    monkey.Settle();
  } catch (const std::exception& fault) {
    monkey.PrintTrail();
    fmt::print("FAULT with seed {}: {}\n", setup.seed, fault.what());
    if (!shotFile.empty()) game.Shot(shotFile);
    isSound = false;
  }
  monkey.PrintReport();
  for (const auto& [line, count] : complaints) fmt::print("logged {} times: {}\n", count, line);
  // Quit comes first so that the game is closed after a fault too.
  return game.Quit() && isSound;
}
