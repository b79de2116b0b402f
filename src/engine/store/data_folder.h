#pragma once

#include <string>

// Makes the data folder if need be, and keeps other copies of the game out of it until this run ends.
// Throws, with one line for the player, when it cannot be written or another copy has it.
void ClaimDataFolder(const std::string& path);
