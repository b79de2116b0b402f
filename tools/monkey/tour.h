#pragma once

#include <vector>

#include "harness/harness.h"

// One visit to one part of the game. It may follow any other, finished or not.
using TourStop = std::function<void(Harness&)>;

// Every screen of the lobby, a map and a battle, with so many random presses on each screen.
std::vector<TourStop> Tour(int presses);
