/*
 * Reads the command line, runs one of four trials against the game and turns the outcome into an
 * exit code. The options before the subcommands fill the Setup that each trial takes; the rest go
 * to a single trial. A trial's false and a stray exception both end as a failure, while
 * CannotStart has its own code, so a script can tell a fault from a run that never began.
 */
#include <CLI/CLI.hpp>

#include "monkey/trials.h"

// Apart from a fault's 1.
constexpr int kCannotStart = 2;

int main(int argc, char** argv) {
  Setup setup;
  double seconds = 600;
  int kills = 200;
  std::string shotFile, only;

  CLI::App cli("Tries to break the game. See docs/monkey.md.");
  // Set before the subcommands are added, since they inherit it: "play --seed 5" then finds the
  // seed option here.
  cli.require_subcommand(1)->fallthrough();
  cli.add_option("--seed", setup.seed, "The seed of the game and of the monkey")->capture_default_str();
  cli.add_option("--from", setup.from, "Start from a copy of this data folder")->check(CLI::ExistingDirectory);
  cli.add_option("--chapter", setup.chapter, "Start as a well-off player at this chapter")->excludes("--from");
  CLI::App* play = cli.add_subcommand("play", "Random play");
  play->add_option("--seconds", seconds, "Of game time")->capture_default_str();
  play->add_option("--shot", shotFile, "Where to leave a picture of a fault");
  CLI::App* kill =
      cli.add_subcommand("kill", "Kills while claiming, buying, upgrading and winning map fights, past chapter 1");
  kill->add_option("--times", kills)->capture_default_str();
  CLI::App* spoil = cli.add_subcommand("spoil", "Spoils each stored value in turn");
  CLI::App* remove = cli.add_subcommand("remove", "Takes each asset file away in turn");
  for (CLI::App* trial : {spoil, remove}) trial->add_option("--only", only, "Only the cases whose names hold this");
  CLI11_PARSE(cli, argc, argv);

  try {
    // A subcommand tests true when it was given. Exactly one is required, so the last branch can
    // only be "remove".
    const bool isSound = *play    ? PlayTrial(setup, seconds, shotFile)
                         : *kill  ? KillTrial(setup, kills)
                         : *spoil ? SpoilTrial(setup, only)
                                  : MissingAssetTrial(setup, only);
    return isSound ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const CannotStart& reason) {
    // Neither sound nor a fault: nothing was tried.
    fmt::print("{}\n", reason.what());
    return kCannotStart;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
