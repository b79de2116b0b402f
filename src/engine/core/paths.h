#pragma once

#include <string>

// Where the build put things. Both are found from the running program, so a built tree can be moved.
namespace Paths {

std::string BuildDir();
std::string AssetsDir();

}  // namespace Paths
