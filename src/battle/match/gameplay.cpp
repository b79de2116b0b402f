/*
 * Forwards calls from the battle's parts to the one current CampaignMode. Card queries and draws
 * go on to the mode's action handler, boss spawns to its spawner, and playing a card or spawning a
 * monster to the mode itself. Init has to come first, and the mode must have filled its handler
 * and spawner, since value() throws on an empty optional.
 */
#include "battle/match/gameplay.h"

#include "battle/match/campaign_mode.h"

namespace {

struct Current {
  Ref<CampaignMode> _mode;
};

Ref<CampaignMode>& Mode() { return PerRun<Current>()._mode; }

}  // namespace

namespace Gameplay {

// A later call replaces the mode, and all the functions below then speak to the new one.
void Init(CampaignMode& mode) { Mode() = &mode; }

::Spawner& Spawner() { return Mode()->spawner.value(); }
// Checked for a missing mode, so callers can ask before a battle and test the result.
Ref<IGameMap> GameMap() { return Mode() ? Mode()->gameMap : nullptr; }
const ::LevelData* LevelData() { return Mode() ? Mode()->LevelData() : nullptr; }
CampaignPlayerActionHandler& ActionHandler() { return Mode()->playerActionHandler.value(); }
Ref<IStaminaHandler> StaminaManager() { return ActionHandler().StaminaManager(); }

const UnitCardData* SelectedCard() { return ActionHandler().CardManager()->SelectedCard(); }
const UnitCardData* PreviewCard() { return ActionHandler().PreviewCard(); }
const UnitCardData* LastestDrawCard() { return ActionHandler().LastestDrawCard(); }

const CardData* DrawCard() { return ActionHandler().DrawCard(); }
const CardData* DrawPreviewCard() { return ActionHandler().DrawPreviewCard(); }
const std::vector<const UnitCardData*>& RerollCards() { return ActionHandler().RerollCards(); }

bool SelectCard(int64_t staticCardId) { return ActionHandler().SelectCard(staticCardId); }
void PlayerUsingCard(Vec3 worldPos) { Mode()->PlayerUsingCard(worldPos); }
void PlayerCancelCard() { Mode()->PlayerCancelCard(); }

void SpawnBoss(const BossSpawnData& bossSpawnData, Vec2 pos) { Spawner().EnemySpawnBoss(bossSpawnData, pos); }
void SpawnMonster(int64_t idCard, Vec2 pos, int bonusStats, int unitNumber) {
  Mode()->SpawnMonster(idCard, pos, bonusStats, unitNumber);
}

}  // namespace Gameplay
