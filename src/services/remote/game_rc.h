#pragma once

#include "framework/core/singleton.h"

struct ConfigResponse;

// Tuning values that a server may override. They are the built-in ones until the fetch that begins at this
// component's first frame has completed. Times are in seconds.
class GameRC : public Singleton<GameRC> {
 public:
  // A key that is absent, or is no integer, leaves its value as it is.
  void ApplyRemoteConfig(const ConfigResponse& response);

  // The least time between two interstitials, and the player level from which they show.
  int AdsInterInterval = 100;
  int AdsInterUserLevelShow = 2;
  // The wait for a battle's first aid box, the wait between two, how long one stays, and its tutorial's delay.
  int StartAidBoxTime = 15;
  int AidBoxIntervalTime = 60;
  int AidBoxLifeTime = 30;
  int ShowTutAidBoxTime = 30;

 private:
  void OnCreate() override;
  void OnStart() override;
  void SignIn();
  void Fetch();

  FIELDS(GameRC, AdsInterInterval, AdsInterUserLevelShow, StartAidBoxTime, AidBoxIntervalTime, AidBoxLifeTime,
         ShowTutAidBoxTime)
};
