#pragma once

#include "engine/core/component.h"

class ICanSwipe {
 public:
  virtual ~ICanSwipe() = default;
  virtual void SwipeUp() = 0;
  virtual void SwipeDown() = 0;
  virtual void SwipeLeft() = 0;
  virtual void SwipeRight() = 0;
};

// Reports a swipe for each threshold's worth that a finger moves.
class SwipeDetector : public Component {
 public:
  void Init(ICanSwipe* swiped) { listener = swiped; }

  void OnSwipeUp() { listener->SwipeUp(); }
  void OnSwipeDown() { listener->SwipeDown(); }
  void OnSwipeLeft() { listener->SwipeLeft(); }
  void OnSwipeRight() { listener->SwipeRight(); }
  float verticalMove() const { return std::abs(fingerDown.y - fingerUp.y); }
  float horizontalValMove() const { return std::abs(fingerDown.x - fingerUp.x); }

  bool detectSwipeOnlyAfterRelease = false;
  // Pixels.
  float SWIPE_THRESHOLD = 20;

 private:
  void OnUpdate() override;
  void CheckSwipe();

  // Where the finger is now, and where the gesture began.
  Vec2 fingerDown{}, fingerUp{};
  Ref<ICanSwipe> listener;

  FIELDS(SwipeDetector, detectSwipeOnlyAfterRelease, SWIPE_THRESHOLD)
};
