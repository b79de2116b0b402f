#include "engine/window/desktop.h"

#include <SDL_locale.h>
#include <SDL_messagebox.h>
#include <malloc.h>
#include <time.h>

#include <cstdlib>
#include <random>

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string DataHome() {
  if (const std::string chosen = Environment("XDG_DATA_HOME"); !chosen.empty()) return chosen;
  return Environment("HOME") + "/.local/share";
}

}  // namespace

UtcTime Desktop::Now() { return std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now()); }

std::chrono::nanoseconds Desktop::SinceBoot() {
#ifdef CLOCK_BOOTTIME
  if (timespec now{}; clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
  }
#endif
  return std::chrono::steady_clock::now().time_since_epoch();
}

RunOptions Desktop::Options(const std::string& folderName) {
  RunOptions options{.dataDir = DataHome() + '/' + folderName,
                     .seed = std::random_device()(),
                     .now = Now(),
                     .echoLogFrom = Log::Level::Warning};
  if (SDL_Locale* preferred = SDL_GetPreferredLocales()) {
    if (preferred->language) options.systemLanguage = preferred->language;
    SDL_free(preferred);
  }
  return options;
}

bool Desktop::ShowMessage(const std::string& title, const std::string& line) {
  // A run in a terminal, without a display, has only the terminal.
  if (Environment("DISPLAY").empty() && Environment("WAYLAND_DISPLAY").empty()) return false;
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), line.c_str(), nullptr) == 0;
}

void Desktop::KeepMemoryLean() {
  // Left to itself, glibc keeps a heap for each thread and never gives back the room of a freed backdrop.
  // Fewer heaps would have the threads that parse the content wait for each other.
  constexpr int kHeaps = 5;
  // Above what one frame allocates and frees, which should not go to the system and back each time.
  constexpr int kLargeBlock = 1 << 20;
  mallopt(M_ARENA_MAX, kHeaps);
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, 4 * kLargeBlock);
}

void Desktop::ReturnFreeMemory() { malloc_trim(0); }
