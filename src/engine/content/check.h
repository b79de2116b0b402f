#pragma once

#include "engine/content/findings.h"

// Loads every scene, template and table, asks each component and asset to check itself, and runs the
// rules that the layers have added to Types. Nothing comes alive.
Findings CheckContent();
