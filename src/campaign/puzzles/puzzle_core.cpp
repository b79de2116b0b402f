/*
 * Limits how often a puzzle piece can be used, and flies bullets with a tween.
 */
#include "campaign/puzzles/puzzle_core.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"

void PuzzleCore::OnCreate() {
  CampaignActivity::OnCreate();
  _timerCd = ClockTimer(Time::Now(), _timeIntervalActive);
  _interactRemainning = _interactCounter;
}

void PuzzleCore::Accept() {
  if (_isLimitInteract && _interactRemainning <= 0) return Log::Info(" _interactRemainning <= 0");
  // A try that comes too soon neither costs a use nor restarts the wait.
  if (!_timerCd.IsWaitEnough()) return;
  _timerCd.SetTimeCurrent();
  --_interactRemainning;
  CampaignActivity::Accept();
}

void PuzzleCore::Launch(Object& bullet, Action onSpent) {
  const Vec2 end = Vec2(Position()) + StepOf(_direct) * _distanceMove;
  const bool isSideways = StepOf(_direct).x != 0;
  bullet.SetActive(true);
  // A redirected bullet may still be on its earlier flight, which would pull against the new one.
  Tweens::Kill(bullet.Id());
  // From (2, 3) going Up by 20, only y is moved, to 23.
  Tweens::Move(bullet, isSideways ? Axis::X : Axis::Y, isSideways ? end.x : end.y, _timeMove)
      .Ease(Ease::Linear)
      .Id(bullet.Id())
      .OnComplete(this, [&bullet, onSpent = std::move(onSpent)] {
        bullet.Destroy();
        onSpent();
      });
  Flourish();
}
