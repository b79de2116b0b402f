/*
 * Checks that preferences outlive the engine, whatever happens to their file. Changes stay out of
 * the file until a commit, which Suspend, Quit and a restart also make, so the tests set values
 * and then read prefs.db through a second SQLite connection to see what has really been written.
 * Failures are forced from outside, by an SQL trigger, a file size limit, a held lock or damaged
 * bytes.
 */
#include "engine/store/prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>

#include "support/engine_test.h"
#include "support/store_lock.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class PrefsTest : public EngineTest {
 protected:
  std::string File(const std::string& name) const { return dataFolder.Path() + "/" + name; }

  std::string Bytes(const std::string& name) const {
    std::ifstream stream(File(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
  }

  // Goes to the file as another program would. Returns the first value of each row, run together.
  std::string Sql(const char* sql) const {
    std::string rows;
    const auto append = [](void* text, int, char** values, char**) {
      *static_cast<std::string*>(text) += values[0];
      return 0;
    };
    sqlite3* database = nullptr;
    sqlite3_open(File("prefs.db").c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, append, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
    return rows;
  }
};

TEST_F(PrefsTest, ChangesSurviveARestartWithTheirTypes) {
  Prefs::SetInt("gone", 1);
  Prefs::Commit();
  Prefs::Delete("gone");
  Prefs::SetInt("a", -7);
  Prefs::SetFloat("b", 0.1f);
  Prefs::SetString("c", "Sương 'mù'");
  Prefs::SetString("d", "");
  // The later changes are not on disk yet: neither the deletion nor a to d.
  EXPECT_EQ(Sql("SELECT key FROM prefs"), "gone");

  Restart();
  EXPECT_EQ(Prefs::GetInt("a"), -7);
  EXPECT_EQ(Prefs::GetFloat("b"), 0.1f);
  EXPECT_EQ(Prefs::GetString("c"), "Sương 'mù'");
  EXPECT_EQ(Prefs::GetString("d", "absent"), "");
  EXPECT_FALSE(Prefs::Has("gone"));
  EXPECT_EQ(Sql("SELECT typeof(value) || ' ' FROM prefs ORDER BY key"), "integer real text text ");
}

TEST_F(PrefsTest, AValueThatDoesNotFitReadsAsTheFallback) {
  // For an int, big is beyond 32 bits and half is not whole; for a float, 1e300 is out of range.
  // Text is not turned into a number even if it reads as one.
  Sql("INSERT INTO prefs VALUES('big', 5000000000), ('huge', 1e300), ('half', 0.5), ('one', 1), ('word', '3')");
  Restart();
  for (const char* key : {"big", "huge", "half", "word", "absent"}) EXPECT_EQ(Prefs::GetInt(key, 9), 9) << key;
  for (const char* key : {"huge", "word", "absent"}) EXPECT_EQ(Prefs::GetFloat(key, 9), 9) << key;
  EXPECT_EQ(Prefs::GetString("one", "none"), "none");
  EXPECT_EQ(Prefs::GetFloat("one"), 1);
  // Two reads of the wrong type give one line in the log.
  EXPECT_EQ(Logged(R"("word" is of the wrong type)"), 1);
  EXPECT_EQ(Logged("absent"), 0);
}

TEST_F(PrefsTest, WhatIsHandedOverOnSuspendIsSaved) {
  int calls = 0;
  Object& saver = Object::Create("Saver");
  saver.KeepAcrossScenes();
  App::OnSuspend().Add(&saver, [&] { Prefs::SetInt("calls", ++calls); });
  engine->Suspend();
  EXPECT_EQ(Sql("SELECT value FROM prefs"), "1");
  EXPECT_TRUE(engine->Quit());
  // Quit runs the suspend handlers again before it saves.
  EXPECT_EQ(Sql("SELECT value FROM prefs"), "2");
}

TEST_F(PrefsTest, AFailedCommitWritesNothingAndIsTriedAgain) {
  // RAISE(FAIL) stops the statement but does not undo what was written before it, so a stays out
  // of the file only if the commit rolls its transaction back.
  const char* refuse = "CREATE TRIGGER no BEFORE INSERT ON prefs WHEN new.key = 'b' BEGIN SELECT RAISE(FAIL, 'x'); END";
  Sql(refuse);
  Prefs::SetInt("a", 1);
  Prefs::SetInt("b", 2);
  // Logged as it begins, not at every try.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Prefs::Commit(), Prefs::Fault::Unwritable);
  EXPECT_EQ(Logged("could not be saved"), 1);
  EXPECT_EQ(Sql("SELECT key FROM prefs"), "");
  {
    const StoreLock other(dataFolder.Path());
    EXPECT_EQ(Prefs::Commit(), Prefs::Fault::Locked);
  }
  EXPECT_EQ(Logged("could not be saved"), 2) << "another reason is news";

  Sql("DROP TRIGGER no");
  EXPECT_EQ(Prefs::Commit(), Prefs::Fault::None);
  EXPECT_EQ(Sql("SELECT key FROM prefs ORDER BY key"), "ab");
  EXPECT_EQ(Logged("saved again"), 1);

  Sql(refuse);
  Prefs::SetInt("b", 2);
  EXPECT_EQ(Prefs::Commit(), Prefs::Fault::None) << "an unchanged value is not written again";
  Prefs::SetInt("b", 3);
  EXPECT_FALSE(engine->Quit());
}

TEST_F(PrefsTest, WithoutRoomOnTheDiskTheOldSaveStaysAndTheNewOneWaits) {
  Prefs::SetString("record", "old");
  Prefs::Commit();
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit is lowered; a hard one, once lowered, could not be raised again without
  // privileges.
  const rlimit tight{.rlim_cur = 50'000, .rlim_max = usual.rlim_max};
  Prefs::SetString("record", std::string(100'000, 'x'));

  setrlimit(RLIMIT_FSIZE, &tight);
  const Prefs::Fault fault = Prefs::Commit();
  // The limit holds for the whole process, so it is lifted before anything else writes.
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_EQ(fault, Prefs::Fault::DiskFull);
  EXPECT_EQ(Logged("File too large"), 1);
  EXPECT_EQ(Sql("SELECT value FROM prefs"), "old");
  EXPECT_EQ(Prefs::Commit(), Prefs::Fault::None);
  EXPECT_EQ(Sql("SELECT length(value) FROM prefs"), "100000");
}

TEST_F(PrefsTest, WhileAnotherProgramHoldsTheFileTheNewSaveWaits) {
  Prefs::SetString("record", "old");
  Prefs::Commit();
  Prefs::SetString("record", "new");
  {
    const StoreLock other(dataFolder.Path());
    ASSERT_TRUE(other.IsHeld());
    EXPECT_EQ(Prefs::Commit(), Prefs::Fault::Locked);
  }
  EXPECT_EQ(Sql("SELECT value FROM prefs"), "old");
  EXPECT_EQ(Prefs::Commit(), Prefs::Fault::None);
  EXPECT_EQ(Sql("SELECT value FROM prefs"), "new");
}

TEST_F(PrefsTest, EachDamagedFileIsKeptAsItWas) {
  Prefs::SetString("record", std::string(20000, 'x'));
  engine.reset();
  // Long enough to keep the SQLite header, so it still looks like a database but lacks pages.
  const std::string cutShort = Bytes("prefs.db").substr(0, 9000);

  using Case = std::pair<std::string, std::string>;
  for (const auto& [name, damage] : {Case{"prefs.db.damaged", "no database"}, Case{"prefs.db.damaged-2", cutShort}}) {
    // Ended before the file is replaced, so that its last save cannot overwrite the damage.
    engine.reset();
    std::ofstream(File("prefs.db"), std::ios::binary) << damage;
    Restart();
    EXPECT_EQ(Prefs::SetAsideFile(), name);
    // Not EXPECT_EQ, which would print thousands of raw bytes on failure.
    EXPECT_TRUE(Bytes(name) == damage);
    EXPECT_FALSE(Prefs::Has("record"));
  }
  Prefs::SetInt("fresh", 1);
  Restart();
  EXPECT_EQ(Prefs::SetAsideFile(), "");
  EXPECT_TRUE(Prefs::Has("fresh"));
}

TEST_F(PrefsTest, AFolderThatIsTakenOrUnusableIsRefused) {
  engine.reset();
  std::filesystem::remove(File("game.log"));
  // An flock belongs to the open file, not to the process, so this one shuts out an engine in the
  // same process too.
  const int otherCopy = open(dataFolder.Path().c_str(), O_RDONLY);
  ASSERT_EQ(flock(otherCopy, LOCK_EX | LOCK_NB), 0);
  const auto start = [&] { engine.emplace(options); };
  EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
  // A refused start must not touch the log of the copy that is running.
  EXPECT_FALSE(std::filesystem::exists(File("game.log")));
  close(otherCopy);

  // prefs.db is a file, so no folder can be made inside it.
  options.dataDir = File("prefs.db/inside");
  EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("Cannot use the data folder")));
}

}  // namespace
