/*
 * Fills the shared type registry by calling one function for each layer, so a layer's types are
 * added there and not here.
 */
#include "game.h"

#include "battle/battle_types.h"
#include "campaign/campaign_types.h"
#include "data/data_types.h"
#include "framework/framework_types.h"
#include "lobby/lobby_types.h"
#include "platform/platform_types.h"
#include "services/services_types.h"

void AddGameTypes() {
  Types& types = Types::Get();
  AddPlatformTypes(types);
  AddFrameworkTypes(types);
  AddServicesTypes(types);
  AddDataTypes(types);
  AddBattleTypes(types);
  AddLobbyTypes(types);
  AddCampaignTypes(types);
}
