#pragma once

#include <functional>

#include "engine/core/object.h"

// Thinks through every way of setting the mirrors and railways within reach, and follows each cannon's bullet by eye.
// Of the shots that bring something down it takes the one with the least to set, and answers what to touch next for
// it: a lever, a mirror, or at last the cannon. False when there is no such shot.
Ref<Object> NextPuzzleMove(const std::function<bool(const Object&)>& canReach);
