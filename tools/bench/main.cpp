/*
 * Runs the chosen measures by name, one after another, and stops with exit code 1 at the first
 * that throws. One table both validates the names from the command line and supplies the functions
 * to call.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "bench/measures.h"
#include "engine/window/desktop.h"

int main(int argc, char** argv) {
  Desktop::KeepMemoryLean();
  std::vector<int> crowds;
  const auto battles = [&](bool drawn, const std::vector<int>& usual) {
    // Reads crowds only when a measure runs, which is after parsing. Sizes given with --units
    // replace the usual ones for both battle measures.
    for (const int units : crowds.empty() ? usual : crowds) MeasureBattle(units, drawn);
  };
  const std::map<std::string, std::function<void()>> measures{
      {"battle-logic",
       [&] {
         battles(false, {100, 300, 1000});
       }},
      {"battle-frame", [&] { battles(true, {300}); }},
      {"commit", MeasureCommit},
      {"start", MeasureStart},
      {"saved-map", [] { MeasureSavedMap(100'000); }},
      {"loads", MeasureLoads},
      {"memory", [] { MeasureMemory(50); }},
  };

  // Memory comes first, while the process holds nothing left over from the others.
  std::vector<std::string> wanted{"battle-logic", "commit"};
  // Must precede add_option, which captures these defaults for the help text.
  if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
    wanted = {"memory", "battle-logic", "battle-frame", "commit", "start", "saved-map", "loads"};

  CLI::App cli("Measures the real game. All but battle-logic, commit and saved-map need a display.");
  cli.add_option("measures", wanted, "What to measure")->check(CLI::IsMember(measures))->capture_default_str();
  cli.add_option("--units", crowds, "The sizes of the battles")->check(CLI::Range(2, 100'000));
  CLI11_PARSE(cli, argc, argv);

  try {
    for (const std::string& name : wanted) {
      measures.at(name)();
      // Lets piped figures appear after each measure, and keeps them if a later one crashes.
      std::fflush(stdout);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
