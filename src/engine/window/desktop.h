#pragma once

#include <string>

#include "engine/core/app.h"

// What a real run takes from the player's machine.
namespace Desktop {

UtcTime Now();
// Time since the machine started, the time that it slept included where the system tells of it.
std::chrono::nanoseconds SinceBoot();
// The clock, a fresh seed, the player's language, and `folderName` in the standard place for data.
RunOptions Options(const std::string& folderName);

// Shows the line in a message box, for a player who started the game without a terminal, and waits for the
// player to close it. Without a display it shows nothing and returns false at once.
bool ShowMessage(const std::string& title, const std::string& line);

// Call it before any thread starts.
void KeepMemoryLean();
// Hands the heaps' free pages back to the system. It takes a few milliseconds.
void ReturnFreeMemory();

}  // namespace Desktop
