#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

// What a finger could press now.
namespace Reach {

struct Target {
  // The object's path.
  std::string name;
  Vec2 point;
};

// The buttons that are shown, enabled and not covered.
std::vector<Target> Buttons();
// A battle's cards, and its aid box.
std::vector<Target> Cards();
// What there is to meet on a map. A tap on what is off the screen stands for the taps that would lead there.
std::vector<Target> MapObjects();

// True when nothing is open over the scene, nothing is being taught, time runs, and there is a button to press.
bool IsCalm();

}  // namespace Reach
