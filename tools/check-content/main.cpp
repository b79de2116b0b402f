#include <CLI/CLI.hpp>

#include "engine/content/check.h"
#include "engine/engine.h"
#include "game.h"
#include "support/scratch_folder.h"

int main(int argc, char** argv) {
  const ScratchFolder scratch;
  RunOptions options{.dataDir = scratch.Path(), .echoLogFrom = Log::Level::Warning};
  CLI::App cli("Loads every scene, template and table, and says what is wrong with them.");
  cli.add_option("--assets", options.assetsDir, "The assets folder")->check(CLI::ExistingDirectory);
  CLI11_PARSE(cli, argc, argv);

  const Engine engine(options);
  AddGameTypes();
  const Findings findings = CheckContent();
  for (const std::string& line : findings.Lines()) fmt::print("{}\n", line);
  if (findings.Lines().empty()) fmt::print("The content is sound.\n");
  return findings.Lines().empty() ? 0 : 1;
}
