/*
 * Checks how queued pointer and key events are dealt out to frames, and when a PointerShield keeps
 * them from the game. Events wait in a queue until a frame runs, so each test queues first, then
 * calls Frames or RunFor and reads the state. The game's pointer flags and UiPointer are told
 * apart: a shield empties the first, not the second.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace {

using InputTest = EngineTest;

std::string PointerFlags() {
  return fmt::format("{}{}{}", Input::PointerPressed() ? "P" : "", Input::PointerHeld() ? "H" : "",
                     Input::PointerReleased() ? "R" : "");
}

TEST_F(InputTest, TapsQueuedWithinOneFrameAreEachSeenWhereTheyHappened) {
  for (const float x : {10.f, 20.f}) {
    Input::QueueDown({x, 0});
    Input::QueueUp({x + 1, 0});
  }
  std::vector<std::string> seen;
  for (int frame = 0; frame < 5; ++frame) {
    Frames();
    seen.push_back(fmt::format("{}{}", PointerFlags(), Input::PointerPosition().x));
  }
  // Each press and each release gets a frame of its own, so four events take four frames; the
  // fifth shows the last position and no flag.
  EXPECT_THAT(seen, testing::ElementsAre("PH10", "R11", "PH20", "R21", "21"));
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePointer) {
  Input::QueueDown({1, 1}, 7);
  Input::QueueDown({2, 2}, 8);
  Frames();
  Input::QueueMove({3, 3}, 8);
  Frames();
  ASSERT_EQ(Input::Touches().size(), 2u);
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Moved);
  EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));

  Input::QueueUp({3, 3}, 8);
  Frames();
  EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Ended);
  EXPECT_EQ(PointerFlags(), "H");
}

TEST_F(InputTest, AKeyIsPressedOnceHoweverShortOrLong) {
  Input::QueueKey(Key::F1, true);
  Input::QueueKey(Key::F1, false);
  Input::QueueKey(Key::A, true);
  Frames();
  EXPECT_TRUE(Input::KeyPressed(Key::F1));
  // F1 went down and up within one frame and still counted as pressed there; by the next it is up.
  Frames();
  EXPECT_FALSE(Input::KeyHeld(Key::F1));

  // A second down without an up between, as key repeat sends, is not a new press.
  Input::QueueKey(Key::A, true);
  Frames();
  EXPECT_TRUE(Input::KeyHeld(Key::A));
  EXPECT_FALSE(Input::KeyPressed(Key::A));
}

TEST_F(InputTest, AShieldHidesThePressThatRemovesItAndThoseMadeBeforeOrJustAfterItWentToTheirEnds) {
  Object& talk = Spawn("{Canvas: {}, PointerShield: {}}");
  Input::QueueDown({5, 5});
  Frames();
  EXPECT_EQ(PointerFlags(), "");
  EXPECT_TRUE(Input::UiPointer().pressed);

  // The release ends the talk; the next press was made while it was still there.
  Input::QueueUp({5, 5});
  Input::QueueDown({5, 5});
  talk.Destroy();
  for (int frame = 0; frame < 3; ++frame) {
    Frames();
    EXPECT_EQ(PointerFlags(), "") << frame;
  }
  // The press is still down, hidden from the game although its shield is gone.
  EXPECT_TRUE(Input::UiPointer().held);
  Input::QueueUp({5, 5});
  Frames();
  EXPECT_EQ(PointerFlags(), "");

  // A quick player's next tap, a moment after the talk went, was meant for it too.
  RunFor(0.2);
  Input::QueueDown({5, 5});
  Frames();
  EXPECT_EQ(PointerFlags(), "");
  Input::QueueUp({5, 5});
  RunFor(0.3);

  Input::QueueDown({5, 5});
  Frames();
  EXPECT_EQ(PointerFlags(), "PH");
}

TEST_F(InputTest, AShieldThatGoesUnpressedLeavesTheNextPressToTheGame) {
  Object& cover = Spawn("{Canvas: {}, PointerShield: {}}");
  RunFor(1);
  // Nothing was pressed on the cover, so no grace time follows.
  cover.Destroy();
  Frames();
  Input::QueueDown({5, 5});
  Frames();
  EXPECT_EQ(PointerFlags(), "PH");
}

}  // namespace
