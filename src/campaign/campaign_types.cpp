#include "campaign/campaign_types.h"

void AddCampaignTypes([[maybe_unused]] Types& types) {}
