/*
 * Declares the one call that registers the campaign map's types.
 */
#pragma once

#include "engine/content/types.h"

void AddCampaignTypes(Types& types);
