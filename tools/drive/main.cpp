/*
 * Runs the game as a process that reads one command per line from standard input and writes one
 * answer per line to the original standard output. Main turns the options into typed values; Drive
 * starts the harness and loops until the input ends or an answer cannot be written. The exit
 * status then tells whether the final save worked.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <iostream>

#include "harness/commands.h"
#include "harness/harness.h"

namespace {

constexpr int kLongestSide = 8192;

Cell ParseSize(const std::string& text) {
  Cell size{};
  char extra = 0;
  // The trailing %c catches leftovers: 720x1280 yields two values, while 720x1280p yields three
  // and is refused.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 || std::min(size.x, size.y) < 1 ||
      std::max(size.x, size.y) > kLongestSide) {
    throw std::runtime_error(fmt::format("'{}' is not a size like 720x1280", text));
  }
  return size;
}

// Keeps standard output for the answers alone: whatever a library prints goes to standard error.
std::FILE* TakeStandardOutput() {
  // The real output has to be duplicated before dup2 points its descriptor at standard error, or
  // it would be lost.
  std::FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
  if (!answers) throw std::runtime_error("there is no standard output to answer on");
  dup2(STDERR_FILENO, STDOUT_FILENO);
  return answers;
}

int Drive(const RunOptions& options, const std::string& scene) {
  // A reader that has gone ends the run in order, like the end of input.
  std::signal(SIGPIPE, SIG_IGN);
  std::FILE* answers = TakeStandardOutput();
  Harness harness(options);
  harness.Start(scene);
  for (std::string line; std::getline(std::cin, line);) {
    std::fputs((RunCommand(harness, line) + '\n').c_str(), answers);
    // Flushed after each answer, since a caller may wait for it before sending the next command.
    if (std::fflush(answers) != 0) break;
  }
  return harness.Quit() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  RunOptions options;
  std::string now = "2026-03-05T10:00:00Z", size = "720x1280", scene = kFirstScene;
  CLI::App cli("Plays the game without a display: one command a line in, one line of JSON out. See docs/drive.md.");
  cli.add_option("--data-dir", options.dataDir, "The folder of the saved game")->required();
  cli.add_option("--assets", options.assetsDir, "The assets folder")->check(CLI::ExistingDirectory);
  cli.add_option("--seed", options.seed, "The seed of the random numbers")->capture_default_str();
  cli.add_option("--now", now, "The UTC time at the start")->capture_default_str();
  cli.add_option("--size", size, "The screen, in pixels")->capture_default_str();
  cli.add_option("--scene", scene, "The scene to start at")->capture_default_str();
  CLI11_PARSE(cli, argc, argv);

  try {
    options.now = ParseUtc(now);
    options.screenSize = ParseSize(size);
    return Drive(options, scene);
  } catch (const std::exception& error) {
    // Bad times or sizes and a failed start end here; a failing command does not, as RunCommand
    // turns its error into an answer.
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
