/*
 * Gives an asset a new id from the clock.
 */
#include "data/tables/base_scripable_object.h"

#include "data/save/timestamps.h"

void BaseScripableObject::ResetId() { id = Timestamps::NewId(); }
