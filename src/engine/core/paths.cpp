#include "engine/core/paths.h"

#include <filesystem>

std::string Paths::BuildDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

// The build leaves a link to the sources' assets beside the programs.
std::string Paths::AssetsDir() { return BuildDir() + "/assets"; }
