#pragma once

#include <memory>

#include "engine/core/object.h"

// Builds the tree that a resolved node describes, off the stage, with every field bound.
// An object's keys are name, tag, active, position, angle, scale, children, and component types.
std::unique_ptr<Object> BuildObject(const Node& node);
