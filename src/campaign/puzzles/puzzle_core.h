#pragma once

#include "campaign/objects/campaign_activity.h"
#include "campaign/puzzles/bullet.h"
#include "framework/util/clock_timer.h"

// A piece of a bullet puzzle that sends bullets on their way. Its rest between uses and its limit hold only
// if it has a message, and begin afresh on each visit.
class PuzzleCore : public CampaignActivity {
 public:
  void Accept() override;

  // Where it sends a bullet, how far, and in how many seconds.
  Direct _direct = Direct::Up;
  float _distanceMove = 20;
  float _timeMove = 3;

 protected:
  void OnCreate() override;
  // Ends the bullet's flight and starts a new one, along one axis only.
  void Launch(Object& bullet, Action onSpent);

 private:
  bool _isLimitInteract = false;
  int _interactCounter = 3;
  float _timeIntervalActive = 0.5f;
  int _interactRemainning = 0;
  ClockTimer _timerCd;

  FIELDS(PuzzleCore, _direct, _distanceMove, _timeMove, _isLimitInteract, _interactCounter, _timeIntervalActive,
         kInspectOnly, _interactRemainning)
};
