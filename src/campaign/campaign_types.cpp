#include "campaign/campaign_types.h"

#include "campaign/hud/map_hud_types.h"

void AddCampaignTypes(Types& types) { AddMapHudTypes(types); }
