/*
 * Gives each test an Engine of its own, and lets the test step its clock by hand.
 */
#include "support/engine_test.h"

#include "engine/content/builder.h"

void EngineTest::SetUp() {
  engine.emplace(options);
  Log::Listen([this](Log::Level, std::string_view line) { log.emplace_back(line); });
  Time::SetFrameRate(50);
  Prepare();
}

void EngineTest::TearDown() {
  if (!engine) return;
  engine->Quit();
  EXPECT_THAT(Errors::Caught(), testing::IsEmpty());
  engine.reset();
}

void EngineTest::Restart() {
  // Qualified, so a derived fixture's SetUp and TearDown do not run again, though its Prepare
  // does. Lines logged before the restart stay in log.
  EngineTest::TearDown();
  EngineTest::SetUp();
}

Object& EngineTest::Spawn(const std::string& yaml) {
  return Object::Stage().Adopt(BuildObject(Documents::Resolve(Node::Parse(yaml, "test.yaml"))));
}

void EngineTest::Frames(int count) {
  for (int i = 0; i < count; ++i) engine->Frame(1.0 / Time::FrameRate());
}

void EngineTest::RunFor(double seconds) {
  // The microsecond absorbs rounding in the summed frame times: at 50 frames a second, 0.1 seconds
  // takes 5 frames, not 6.
  for (const double end = Time::ExactReal() + seconds - 1e-6; Time::ExactReal() < end;) Frames();
}

int EngineTest::Logged(std::string_view text) const {
  return static_cast<int>(
      std::ranges::count_if(log, [&](const std::string& line) { return line.find(text) != line.npos; }));
}
