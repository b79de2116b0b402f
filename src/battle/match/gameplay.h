#pragma once

#include <cstdint>
#include <vector>

#include "battle/field/game_map.h"
#include "engine/core/ref.h"

class CampaignMode;
class CampaignPlayerActionHandler;
class IStaminaHandler;
class Spawner;
struct BossSpawnData;
struct CardData;
struct LevelData;
struct UnitCardData;

// The running battle, as its parts see it. Outside a battle GameMap and LevelData give nothing, and the
// rest throws.
namespace Gameplay {

void Init(CampaignMode& mode);

::Spawner& Spawner();
Ref<IGameMap> GameMap();
const ::LevelData* LevelData();
CampaignPlayerActionHandler& ActionHandler();
Ref<IStaminaHandler> StaminaManager();

// Each may be null.
const UnitCardData* SelectedCard();
const UnitCardData* PreviewCard();
const UnitCardData* LastestDrawCard();

// Both post their event.
const CardData* DrawCard();
const CardData* DrawPreviewCard();
// Deals a new hand, free and without an event.
const std::vector<const UnitCardData*>& RerollCards();

bool SelectCard(int64_t staticCardId);
void PlayerUsingCard(Vec3 worldPos);
void PlayerCancelCard();

void SpawnBoss(const BossSpawnData& bossSpawnData, Vec2 pos);
void SpawnMonster(int64_t idCard, Vec2 pos, int bonusStats, int unitNumber);

}  // namespace Gameplay
