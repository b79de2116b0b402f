/*
 * Adds the map HUD's four component types to the given registry in a single call.
 */
#include "campaign/hud/map_hud_types.h"

#include "campaign/hud/campaign_map_ui.h"
#include "campaign/hud/chapter_complete_popup.h"
#include "campaign/hud/chapter_reward_panel_ui.h"
#include "campaign/hud/held_key_badge.h"

void AddMapHudTypes(Types& types) {
  types.Add<CampaignMapUI, ChapterRewardPanelUI, ChapterCompletePopup, HeldKeyBadge>();
}
