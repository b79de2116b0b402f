/*
 * Taps a screen point or an object's centre by queueing input and running frames around it.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/ui/rect.h"
#include "framework/framework_types.h"
#include "support/engine_test.h"

// An empty stage that knows the framework's components.
class FrameworkTest : public EngineTest {
 protected:
  void Prepare() override { AddFrameworkTypes(Types::Get()); }

  void TapAt(Vec2 screenPoint) {
    Frames();
    Input::QueueDown(screenPoint);
    Input::QueueUp(screenPoint);
    Frames(2);
  }

  void Tap(const Object& target) {
    // Runs before the bounds are read, so they reflect a completed frame.
    Frames();
    TapAt(Rect::ScreenBoundsOf(target).Center());
  }
};
