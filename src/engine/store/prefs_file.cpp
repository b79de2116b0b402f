#include "engine/store/prefs_file.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr int kBusyMilliseconds = 100;

[[noreturn]] void Fail(const std::string& reason, bool isDamage, Prefs::Fault fault = Prefs::Fault::Unwritable) {
  PrefsFile::Error error(reason);
  error.isDamage = isDamage;
  error.fault = fault;
  throw error;
}

Prefs::Fault FaultOf(int result, int cause) {
  result &= 0xff;
  if (result == SQLITE_FULL || cause == ENOSPC || cause == EDQUOT || cause == EFBIG) return Prefs::Fault::DiskFull;
  if (result == SQLITE_BUSY || result == SQLITE_LOCKED) return Prefs::Fault::Locked;
  return Prefs::Fault::Unwritable;
}

// Our SQL is fixed, so a plain SQLITE_ERROR means that the file holds some other schema.
int Checked(sqlite3* database, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  const int lastErrno = errno;
  std::string reason = sqlite3_errmsg(database);
  // A full disk is often reported as a mere "disk I/O error", and SQLite does not always keep the reason.
  int cause = 0;
  if (result == SQLITE_IOERR) cause = sqlite3_system_errno(database) != 0 ? sqlite3_system_errno(database) : lastErrno;
  if (cause) reason += std::string(" (") + std::strerror(cause) + ")";
  Fail(reason, result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR, FaultOf(result, cause));
}

}  // namespace

class PrefsFile::Statement {
 public:
  Statement(const PrefsFile& file, const char* sql) : database_(file.database_.get()) {
    Checked(database_, sqlite3_prepare_v2(database_, sql, -1, &statement_, nullptr));
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  template <class... Args>
  void Run(const Args&... args) {
    int index = 0;
    (Checked(database_, Bind(++index, args)), ...);
    NextRow();
    sqlite3_reset(statement_);
  }

  bool NextRow() { return Checked(database_, sqlite3_step(statement_)) == SQLITE_ROW; }

  std::string Text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : std::string();
  }

  Value Column(int column) const {
    const int type = sqlite3_column_type(statement_, column);
    if (type == SQLITE_INTEGER) return int64_t{sqlite3_column_int64(statement_, column)};
    if (type == SQLITE_FLOAT) return sqlite3_column_double(statement_, column);
    return Text(column);
  }

 private:
  int Bind(int index, int64_t value) { return sqlite3_bind_int64(statement_, index, value); }
  int Bind(int index, double value) { return sqlite3_bind_double(statement_, index, value); }
  int Bind(int index, const std::string& value) {
    return sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
  }

  sqlite3* database_;
  sqlite3_stmt* statement_ = nullptr;
};

PrefsFile::PrefsFile(const std::string& path) : database_(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(path.c_str(), &opened);
  database_.reset(opened);
  Checked(opened, result);
  // SQLite falls back to reading; a game that could never save must not begin.
  if (sqlite3_db_readonly(opened, "main")) Fail("the file is read-only", false);
  sqlite3_busy_timeout(opened, kBusyMilliseconds);

  // Before anything is written, so that a damaged file stays as it was found.
  if (Statement check(*this, "PRAGMA quick_check(1)"); check.NextRow() && check.Text(0) != "ok") {
    Fail("the file is malformed", true);
  }
  // With a write-ahead log, NORMAL keeps transactions whole without waiting for the disk at each commit; only the
  // folding of the log back into the file, every thousand pages or so, waits for it.
  Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
}

PrefsFile::Values PrefsFile::Read() {
  Values values;
  for (Statement rows(*this, "SELECT key, value FROM prefs WHERE value NOT NULL"); rows.NextRow();) {
    values[rows.Text(0)] = rows.Column(1);
  }
  return values;
}

void PrefsFile::Write(const Values& values, const Keys& keys) {
  try {
    Execute("BEGIN IMMEDIATE");
    Statement put(*this, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    Statement erase(*this, "DELETE FROM prefs WHERE key = ?");
    for (const std::string& key : keys) {
      if (const auto found = values.find(key); found != values.end()) {
        std::visit([&](const auto& value) { put.Run(key, value); }, found->second);
      } else {
        erase.Run(key);
      }
    }
    Execute("COMMIT");
  } catch (const Error&) {
    // After some errors SQLite has rolled back already, and refuses this harmlessly.
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void PrefsFile::Execute(const char* sql) {
  Checked(database_.get(), sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}
