#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/content/documents.h"
#include "engine/content/types.h"
#include "engine/engine.h"
#include "support/scratch_folder.h"

// A run with an empty stage, the real assets and a data folder of its own, at 50 frames a second.
// An exception that the loop caught fails the test, unless the test took it with Errors::Take().
class EngineTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Called at each start: add types and provide files here.
  virtual void Prepare() {}
  // Closes the game and opens it again on the same data folder.
  void Restart();

  // Builds an object from YAML and puts it in the scene.
  Object& Spawn(const std::string& yaml);
  template <class T>
  Ref<T> Spawn(const std::string& yaml) {
    return Spawn(yaml).GetInChildren<T>(Inactive::Include);
  }

  void Frames(int count = 1);
  // Real seconds.
  void RunFor(double seconds);
  // How many log lines so far contain the text.
  int Logged(std::string_view text) const;

  ScratchFolder dataFolder;
  RunOptions options{.dataDir = dataFolder.Path(),
                     .now = std::chrono::sys_days{std::chrono::year{2026} / 3 / 5} + std::chrono::hours{10},
                     .echoLogFrom = Log::Level::Silent};
  std::vector<std::string> log;
  std::optional<Engine> engine;
};
