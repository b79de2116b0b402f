/*
 * Holds numbers and texts in memory for the whole run and brings the SQLite file up to date on
 * request. Open fills the map from the file, the getters read the map, and the setters and Delete
 * change it and note the key. Commit hands the noted keys to PrefsFile, which stores a key the map
 * still has and deletes one it lacks. They all share one Store per run, and Open must come before
 * a Commit that has anything to write.
 */
#include "engine/store/prefs.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/store/prefs_file.h"

namespace fs = std::filesystem;

namespace {

struct Store {
  std::optional<PrefsFile> file;
  PrefsFile::Values values;
  // Keys set or deleted since the last commit that worked. A deleted key stands here but not in
  // `values`, which is how Write knows to remove its row.
  PrefsFile::Keys changed;
  PrefsFile::Keys reported;
  std::string setAsideFile;
  // Why the last commit failed, so that a fault is logged as it begins and not at every try.
  Prefs::Fault fault = Prefs::Fault::None;
};

// Gives null both for an absent key and for a value of another type. The pointer leads into the
// map, so it must not be kept past a Delete of that key.
template <class T>
const T* Find(std::string_view key) {
  const auto& values = PerRun<Store>().values;
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

// Says once that a value which is there cannot be used.
template <class T>
T Instead(std::string_view key, T fallback) {
  if (Prefs::Has(key) && PerRun<Store>().reported.emplace(key).second) {
    Log::Warning(R"(The stored "{}" is of the wrong type or size, and is ignored)", key);
  }
  return fallback;
}

template <class T>
void Set(std::string_view key, T value) {
  // An equal value of the same type is no change, so setting it again causes no write.
  if (const T* old = Find<T>(key); old && *old == value) return;
  auto& store = PerRun<Store>();
  store.values.insert_or_assign(std::string(key), std::move(value));
  store.changed.emplace(key);
}

// Whatever was damaged before keeps its name: a second damage must not take the first one's place.
std::string DamagedName(const std::string& name, const std::function<bool(const std::string&)>& isTaken) {
  std::string damaged = name + ".damaged";
  // With "a.damaged" and "a.damaged-2" taken, the result is "a.damaged-3".
  for (int n = 2; isTaken(damaged); ++n) damaged = fmt::format("{}.damaged-{}", name, n);
  return damaged;
}

// Returns the file's new name. Its write-ahead log goes along: it may hold the latest progress.
std::string MoveAside(const std::string& path) {
  const std::string target = DamagedName(path, [](const std::string& name) { return fs::exists(name); });
  // The main file goes last. If the move is cut short, it still has its old name and the target
  // name is still free.
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (fs::exists(path + suffix)) fs::rename(path + suffix, target + suffix);
  }
  return fs::path(target).filename();
}

void Load(Store& store, const std::string& path) {
  try {
    store.values = store.file.emplace(path).Read();
  } catch (const PrefsFile::Error& error) {
    if (!error.isDamage) throw;
    // When it was Read that failed, the database is still open, and must be closed before its
    // files are renamed.
    store.file.reset();
    store.setAsideFile = MoveAside(path);
    Log::Error("The saved game cannot be read ({}). It is kept as {}.", error.what(), store.setAsideFile);
    store.file.emplace(path);
  }
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
  const int64_t* value = Find<int64_t>(key);
  // A stored 5000000000 does not fit an int, so it gives the fallback and one warning.
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : Instead(key, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  if (const int64_t* whole = Find<int64_t>(key)) return static_cast<float>(*whole);
  const double* value = Find<double>(key);
  // NaN fails this comparison too, and so reads as the fallback.
  return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value)
                                                                        : Instead(key, fallback);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(Instead(key, fallback));
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, int64_t{value}); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, double{value}); }
void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Prefs::Has(std::string_view key) { return PerRun<Store>().values.contains(key); }

void Prefs::Delete(std::string_view key) {
  auto& store = PerRun<Store>();
  if (store.values.erase(std::string(key))) store.changed.emplace(key);
}

std::string Prefs::SetAside(std::string_view key) {
  const std::string keptUnder = DamagedName(std::string(key), [](const std::string& name) { return Has(name); });
  std::visit([&](const auto& value) { Set(keptUnder, value); }, PerRun<Store>().values.at(std::string(key)));
  return keptUnder;
}

Prefs::Fault Prefs::Commit() {
  auto& store = PerRun<Store>();
  if (store.changed.empty()) return Fault::None;
  try {
    store.file.value().Write(store.values, store.changed);
  } catch (const PrefsFile::Error& error) {
    // The exchange remembers the new fault and returns the old one: a second DiskFull in a row is
    // silent, but a change to Locked is logged.
    if (std::exchange(store.fault, error.fault) != error.fault)
      Log::Error("Progress could not be saved: {}", error.what());
    return error.fault;
  }
  store.changed.clear();
  if (std::exchange(store.fault, Fault::None) != Fault::None) Log::Info("Progress is saved again");
  return Fault::None;
}

const std::string& Prefs::SetAsideFile() { return PerRun<Store>().setAsideFile; }

void Prefs::Open(const std::string& dataDir) {
  const std::string path = dataDir + "/prefs.db";
  try {
    Load(PerRun<Store>(), path);
  } catch (const std::runtime_error& error) {
    // Errors from renaming the damaged file are runtime errors as well, so they also arrive here
    // and name the path.
    throw std::runtime_error(fmt::format("Cannot use the saved game {}: {}", path, error.what()));
  }
}
