/*
 * Times the game from launch to its first drawn frame, over several runs. Each run starts the
 * built program on a new data folder and polls the log there for the line that reports the frame.
 * The median and the longest time are then printed.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "bench/measures.h"
#include "bench/timed_game.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kStarts = 5;

// Rereads the log from the top at each call. A log that does not exist yet yields no lines, hence
// false.
bool HasDrawn(const std::string& dataDir) {
  std::ifstream log(dataDir + "/game.log");
  for (std::string line; std::getline(log, line);) {
    if (line.find("First frame drawn") != line.npos) return true;
  }
  return false;
}

double TimeOneStart() {
  const ScratchFolder dataFolder;
  std::string program = Paths::BuildDir() + "/mistmarch", option = "--data-dir=" + dataFolder.Path();
  char* const arguments[] = {program.data(), option.data(), nullptr};
  const auto start = Clock::now();
  pid_t game = 0;
  if (posix_spawn(&game, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
    throw std::runtime_error("Cannot start " + program);

  bool hasDrawn = false;
  while (!(hasDrawn = HasDrawn(dataFolder.Path())) && Clock::now() < start + 20s) std::this_thread::sleep_for(2ms);
  // Taken before the kill, so shutdown is not counted, but polling can add about 2 ms.
  const std::chrono::duration<double, std::milli> taken = Clock::now() - start;
  kill(game, SIGTERM);
  // Reaps the child, so that runs do not overlap.
  waitpid(game, nullptr, 0);
  if (!hasDrawn) throw std::runtime_error("The game drew no frame.");
  return taken.count();
}

}  // namespace

void MeasureStart() {
  FrameTimes starts;
  for (int i = 0; i < kStarts; ++i) starts.ms.push_back(TimeOneStart());
  std::ranges::sort(starts.ms);
  fmt::print("first-frame starts={} median_ms={:.0f} longest_ms={:.0f}\n", kStarts, starts.Percentile(50),
             starts.Percentile(100));
}
