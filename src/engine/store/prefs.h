#pragma once

#include <string>
#include <string_view>

// The player's preferences and saved records: numbers and texts by key. They are read and changed in
// memory, and reach prefs.db in the data folder only with Commit.
namespace Prefs {

// A value that is absent, of another type or out of the type's range reads as the fallback.
// An integer reads as a float too.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Delete(std::string_view key);
// Keeps the value of `key`, whatever its type, under the first free key of "key.damaged", "key.damaged-2"...
// and returns that key. `key` must be present.
std::string SetAside(std::string_view key);

// Why the changes did not reach the disk.
enum class Fault { None, DiskFull, Locked, Unwritable };

// Writes every change in one transaction; without changes it leaves the disk alone. On failure it keeps the
// changes for the next try and says why. It logs when a fault begins or changes, and when saving works again.
// Only the game's saver and the Engine call it, so that the disk always holds one moment.
Fault Commit();

// The name in the data folder to which a damaged prefs.db was moved at this start, or empty. It is named
// as SetAside names a key.
const std::string& SetAsideFile();

// For the Engine. Throws, with one line for the player, when the store cannot be used.
void Open(const std::string& dataDir);

}  // namespace Prefs
