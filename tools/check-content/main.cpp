/*
 * Checks the game's content without playing it and exits with 1 when there are findings. The
 * optional reports come only after a check that found nothing, and the game's types are registered
 * before the check begins.
 */
#include <CLI/CLI.hpp>

#include "check-content/chapter_report.h"
#include "check-content/wave_report.h"
#include "engine/content/check.h"
#include "engine/engine.h"
#include "game.h"
#include "support/scratch_folder.h"

int main(int argc, char** argv) {
  const ScratchFolder scratch;
  RunOptions options{.dataDir = scratch.Path(), .echoLogFrom = Log::Level::Warning};
  CLI::App cli("Loads every scene, template and table, and says what is wrong with them.");
  cli.add_option("--assets", options.assetsDir, "The assets folder")->check(CLI::ExistingDirectory);
  bool showWaves = false;
  cli.add_flag("--waves", showWaves, "Also estimate the strength of every wave, as points(from:until)");
  bool showChapters = false;
  cli.add_flag("--chapters", showChapters, "Also sum up what lies on each chapter's map");
  CLI11_PARSE(cli, argc, argv);

  // Declared after the scratch folder, so the engine is destroyed first and its data folder
  // outlives it.
  const Engine engine(options);
  AddGameTypes();
  const Findings findings = CheckContent();
  for (const std::string& line : findings.Lines()) fmt::print("{}\n", line);
  if (!findings.Lines().empty()) return 1;

  if (showWaves) PrintWaveReport();
  if (showChapters) PrintChapterReport();
  fmt::print("The content is sound.\n");
  return 0;
}
