/*
 * Hands out the one Types registry that belongs to the current run.
 */
#include "engine/content/types.h"

#include "engine/core/per_run.h"

Types& Types::Get() { return PerRun<Types>(); }
