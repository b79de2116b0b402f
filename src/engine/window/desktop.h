#pragma once

#include <string>

#include "engine/core/app.h"

// What a real run takes from the player's machine.
namespace Desktop {

UtcTime Now();
// The clock, a fresh seed, the player's language, and `folderName` in the standard place for data.
RunOptions Options(const std::string& folderName);

// Call it before any thread starts.
void KeepMemoryLean();
// Hands the heaps' free pages back to the system. It takes a few milliseconds.
void ReturnFreeMemory();

}  // namespace Desktop
