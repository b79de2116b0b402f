/*
 * Declares the call that adds the service components to a registry.
 */
#pragma once

#include "engine/content/types.h"

void AddServicesTypes(Types& types);
