#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/store/prefs.h"

struct sqlite3;

// The SQLite file behind Prefs. Whatever fails throws an Error.
class PrefsFile {
 public:
  using Value = std::variant<int64_t, double, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  using Keys = std::set<std::string, std::less<>>;

  struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
    // The file's content is at fault, rather than the disk or another program.
    bool isDamage = false;
    // What stopped a write.
    Prefs::Fault fault = Prefs::Fault::Unwritable;
  };

  // Makes the file if there is none.
  explicit PrefsFile(const std::string& path);

  Values Read();
  // Stores those keys, and deletes the ones that `values` lacks: all of them or none.
  void Write(const Values& values, const Keys& keys);

 private:
  class Statement;

  void Execute(const char* sql);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};
