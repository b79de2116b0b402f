#pragma once

#include <sqlite3.h>

#include <string>

// Another program that holds prefs.db's write lock for as long as it lives.
class StoreLock {
 public:
  explicit StoreLock(const std::string& dataDir) {
    sqlite3_open((dataDir + "/prefs.db").c_str(), &database_);
    isHeld_ = sqlite3_exec(database_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  ~StoreLock() { sqlite3_close(database_); }

  bool IsHeld() const { return isHeld_; }

 private:
  sqlite3* database_ = nullptr;
  bool isHeld_ = false;
};
