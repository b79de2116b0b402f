/*
 * Compares game time with two counters and posts the next count whenever one lags behind.
 */
#include "battle/match/game_timer.h"

#include "engine/core/time.h"
#include "framework/events/event_dispatcher.h"

using EventDispatcherExtension::PostEvent;

void GameTimer::OnUpdate() {
  // At 3.2 seconds with secondsPass at 2, it posts 3.
  if (FloorToInt(Time::Now()) > secondsPass) PostEvent(EventID::HOME_ON_A_SECONDS_PASS, ++secondsPass);
  if (FloorToInt(Time::Now() / 60) > minPass) PostEvent(EventID::HOME_ON_A_MIN_PASS, ++minPass);
}
