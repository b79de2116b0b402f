#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "data/game_data.h"
#include "data/save/game_saver.h"
#include "engine/store/prefs.h"
#include "monkey/auditor.h"
#include "monkey/monkey.h"
#include "monkey/trials.h"
#include "support/scratch_folder.h"

namespace {

// The ways out of the lobby, and the one purchase that saves by itself, ahead of the journal.
constexpr std::string_view kAvoided[] = {"Play", "Fight", "Settings", "StarterPack"};

// The kernel's timer hits a given microsecond, which another process could not.
void KillAfter(int microseconds) {
  sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
  const itimerspec delay{.it_value = {.tv_nsec = 1000L * microseconds}};
  timer_t timer{};
  if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0) {
    throw std::runtime_error("cannot set a timer");
  }
}

// Writes the digest of each new ledger to `journal`, and then saves, so that many kills land inside a save.
[[noreturn]] void Spend(const RunOptions& options, int journal) {
  Harness game(options);
  game.StartAt("HomeScene");
  game.Set("GameSaver.timeInterval", 1e9);
  game.Set("GameRewardPanel.timeToClose", 0);
  RandomSource dice(options.seed);
  int changesLeft = dice.Range(2, 9);
  Auditor auditor;
  Monkey monkey(game, options.seed);
  monkey.watch = [&] {
    if (!auditor.Look()) return;
    const uint64_t digest = auditor.Last().Digest();
    if (write(journal, &digest, sizeof digest) < 0) throw std::runtime_error("nobody reads the journal");
    // Half of the kills aim at this save, and half fall anywhere in the play that follows.
    if (--changesLeft == 0) KillAfter(dice.Range(1, options.seed % 2 ? 500 : 50'000));
    GameSaver::ForceSave();
  };
  for (monkey.Wait(0);;) {
    monkey.Press(kAvoided);
    if (game.Scene() != "HomeScene") game.Load("HomeScene");
  }
}

uint64_t SavedDigest(const RunOptions& options) {
  Harness game(options);
  game.Start(kFirstScene, [] {
    Log::Listen([](Log::Level level, std::string_view line) {
      if (level == Log::Level::Error) throw std::runtime_error(fmt::format("the save opens with: {}", line));
    });
  });
  if (!Prefs::SetAsideFile().empty()) throw std::runtime_error("the save was set aside");
  return Ledger::Read().Digest();
}

}  // namespace

bool KillTrial(const Setup& setup, int kills) {
  const ScratchFolder folder;
  RunOptions options = setup.WriteSave(folder.Path());
  int changes = 0, cutShort = 0;
  for (int kill = 1; kill <= kills; ++kill) {
    // Funds run out, but there is always something to claim on a new day.
    options.now += std::chrono::days(1);
    ++options.seed;
    std::vector<uint64_t> moments{SavedDigest(options)};

    int journal[2];
    if (pipe(journal) != 0) throw std::runtime_error("cannot make a pipe");
    const int child = Fork([&] { Spend(options, journal[1]); });
    close(journal[1]);
    for (uint64_t digest = 0; read(journal[0], &digest, sizeof digest) > 0;) moments.push_back(digest);
    int status = 0;
    const bool wasKilled = waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    close(journal[0]);

    // Every moment but the last was saved in full.
    const uint64_t saved = SavedDigest(options);
    if (!wasKilled || (saved != moments.back() && saved != moments.end()[-2])) {
      fmt::print("FAULT at kill {}: {}\n", kill, wasKilled ? "the save holds no moment of the game" : "the game ended");
      return false;
    }
    changes += static_cast<int>(moments.size()) - 2;
    cutShort += saved != moments.back();
  }
  fmt::print("{} kills over {} claims, purchases and upgrades; {} cut a save short\n", kills, changes, cutShort);
  return true;
}
