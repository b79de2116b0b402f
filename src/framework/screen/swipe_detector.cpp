/*
 * Measures each touch against the point in fingerUp and tells the listener which way it went. All
 * touches share that one pair of points.
 */
#include "framework/screen/swipe_detector.h"

#include "engine/input/input.h"

void SwipeDetector::OnUpdate() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) {
      fingerUp = fingerDown = touch.position;
    } else if (touch.phase == TouchPhase::Ended || (touch.phase == TouchPhase::Moved && !detectSwipeOnlyAfterRelease)) {
      fingerDown = touch.position;
      if (listener) CheckSwipe();
    }
  }
}

void SwipeDetector::CheckSwipe() {
  const float across = horizontalValMove(), along = verticalMove();
  // At a threshold of 20, 30 up and 10 across is a swipe up; an exact diagonal is none.
  if (along > SWIPE_THRESHOLD && along > across) {
    fingerDown.y > fingerUp.y ? OnSwipeUp() : OnSwipeDown();
  } else if (across > SWIPE_THRESHOLD && across > along) {
    fingerDown.x > fingerUp.x ? OnSwipeRight() : OnSwipeLeft();
  } else {
    return;
  }
  // The next swipe is measured from here. A move too short to report skips this, so short moves
  // add up.
  fingerUp = fingerDown;
}
