/*
 * Applies the lobby's frame rate to a map when it starts.
 */
#include "campaign/map/campaign_map_scene.h"

#include "data/config/game_static_value.h"
#include "engine/core/time.h"

void CampaignMapScene::OnStart() { Time::SetFrameRate(GameStaticValue::LOBBY_FPS); }
