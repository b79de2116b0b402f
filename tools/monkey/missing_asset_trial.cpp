/*
 * Checks, for one asset file after another, that the game survives without it and that the
 * player's progress does too. A case runs on its own copies of the save and the assets, reading a
 * ledger with the assets whole, touring the game without the file, then reading the ledger again
 * with the assets whole. Trouble during the tour is merely printed; a lost good, rank or claim
 * fails the case.
 */
#include <filesystem>

#include "monkey/ledger.h"
#include "monkey/tour.h"
#include "monkey/trials.h"
#include "support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

Ledger SavedLedger(const RunOptions& options) {
  Harness game(options);
  game.Start();
  return Ledger::Read();
}

// The game may be of little use without the file, but it has to live, and to keep the player's progress.
void TryWithout(RunOptions intact, const fs::path& file) {
  const ScratchFolder data, assets;
  // The exchange hands over the old folder as the source and leaves `intact` on the copy, so both
  // ledgers and the tour share one save.
  fs::copy(std::exchange(intact.dataDir, data.Path()), data.Path());
  fs::copy(intact.assetsDir, assets.Path(), fs::copy_options::recursive);
  fs::remove(assets.Path() / file);
  RunOptions lacking = intact;
  lacking.assetsDir = assets.Path();

  const Ledger before = SavedLedger(intact);
  std::string message;
  const auto attempt = [&](const Action& work) {
    try {
      work();
    } catch (const std::exception& error) {
      if (message.empty()) message = error.what();
      Errors::Take();
      return false;
    }
    return true;
  };
  const auto listen = [&] {
    Log::Listen([&](Log::Level level, std::string_view line) {
      if (level > Log::Level::Info && message.empty() && line != "Not Enough stamina") message = line;
    });
  };
  // The game lives as long as this statement, so it is closed before the second ledger opens the
  // same save.
  if (Harness game(lacking); attempt([&] { game.Start(kFirstScene, listen); })) {
    for (const TourStop& stop : Tour(/*presses=*/0)) attempt([&] { stop(game); });
  }
  fmt::print("{}: {}\n", file.string(), message.empty() ? "(not missed)" : message);

  const Ledger after = SavedLedger(intact);
  // `has` is a copy because looking up a missing name adds it as 0: 50 GOLD before and no entry
  // after counts as a loss.
  const auto requireKept = [](const Ledger::Counts& had, Ledger::Counts has) {
    for (const auto& [name, count] : had) {
      // Walking through fog burns torches.
      if (has[name] < count && name != "TORCH_LIGHT") throw std::runtime_error("some was lost of " + name);
    }
  };
  requireKept(before.goods, after.goods);
  requireKept(before.ranks, after.ranks);
  if (!std::ranges::includes(after.claims, before.claims)) throw std::runtime_error("a claim was lost");
}

}  // namespace

bool MissingAssetTrial(const Setup& setup, const std::string& only) {
  const ScratchFolder folder;
  const RunOptions options = setup.WriteSave(folder.Path());
  std::set<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(options.assetsDir)) {
    if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(options.assetsDir));
  }
  Cases cases;
  for (const fs::path& file : files) cases.emplace_back(file, [=] { TryWithout(options, file); });
  return RunCases(cases, only);
}
