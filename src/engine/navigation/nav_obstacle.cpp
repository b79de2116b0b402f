/*
 * Lists an obstacle with the crowd when it is enabled.
 */
#include "engine/navigation/nav_obstacle.h"

#include "engine/navigation/crowd.h"

void NavObstacle::OnEnable() { Crowd::Get().obstacles.Join(*this, seat_); }
