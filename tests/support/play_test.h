#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/store/prefs_file.h"
#include "harness/harness.h"
#include "support/scratch_folder.h"

// The real game in a data folder of its own, played through the Harness's calls. A test arranges its
// case and then calls Start. An exception that the game caught fails it, unless taken with Errors::Take().
//   WritePref("tutorials", "[1,2]");
//   Start();
//   ASSERT_TRUE(WaitForText("Accept"));
//   TapText("Accept");
class PlayTest : public testing::Test, private ScratchFolder, public Harness {
 protected:
  PlayTest()
      : Harness({.dataDir = Path(), .now = ParseUtc("2026-03-05T10:00:00Z"), .echoLogFrom = Log::Level::Silent}) {}

  void TearDown() override {
    EXPECT_TRUE(Quit());
    EXPECT_THAT(CaughtErrors(), testing::IsEmpty());
  }

  // Whether the object or component that a REF names is on the screen.
  bool IsShown(std::string_view ref) const { return Get(ref)["shown"]; }

  // Sits through the rewarded video that has just been asked for.
  void WatchVideo() {
    RunFor(5.2);
    TapText("Close");
    Frames(2);
  }

  // Ends the game as a kill does, wherever it is: the disk keeps what the saver wrote last, and nothing of
  // what quitting would save.
  void Kill() {
    const std::string file = options.dataDir + "/prefs.db";
    const PrefsFile::Values saved = PrefsFile(file).Read();
    Quit();
    PrefsFile::Keys keys;
    for (const PrefsFile::Values& values : {saved, PrefsFile(file).Read()}) {
      for (const auto& entry : values) keys.insert(entry.first);
    }
    PrefsFile(file).Write(saved, keys);
  }

  // A row of the saved game, written while the game is closed.
  void WritePref(const std::string& key, const PrefsFile::Value& value) {
    PrefsFile(options.dataDir + "/prefs.db").Write({{key, value}}, {key});
  }
};
