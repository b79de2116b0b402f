#include "engine/store/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

#include "engine/core/per_run.h"

namespace {

// The lock is on the folder itself and dies with the process, so a crash leaves nothing stale behind.
struct FolderLock {
  ~FolderLock() {
    if (descriptor >= 0) close(descriptor);
  }
  int descriptor = -1;
};

}  // namespace

void ClaimDataFolder(const std::string& path) {
  const auto unusable = [&](std::string_view reason) {
    return std::runtime_error(fmt::format("Cannot use the data folder {}: {}", path, reason));
  };
  // A limit on the size of files should fail a write, as a full disk does, rather than end the game.
  std::signal(SIGXFSZ, SIG_IGN);
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) throw unusable(error.message());

  const int folder = PerRun<FolderLock>().descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0 || access(path.c_str(), W_OK) != 0) throw unusable(std::strerror(errno));
  // Any other failure is a file system without locks, which is no reason not to play.
  if (flock(folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw unusable("another copy of the game is running on it");
  }
}
