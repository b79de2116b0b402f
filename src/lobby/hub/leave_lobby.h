#pragma once

#include <string>

// Changes the scene behind the cover, or without it should the cover fail.
void LeaveLobbyFor(const std::string& scene);
