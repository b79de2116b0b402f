/*
 * Each spawn call looks up the card, works out the stats for its side and instantiates the
 * template. Squads go through UsingCard, CreateGroupUnit and SpawnUnitModel, one unit for each
 * place of the formation. The hero and the boss go through SpawnLeader, which strips the
 * template's mover, and a boss that is to walk gets a new one afterwards. Enemies are team A here,
 * and the player is team B.
 */
#include "battle/spawning/spawner.h"

#include "battle/movement/unit_boss_movement_v2.h"
#include "battle/spawning/formations.h"
#include "battle/units/unit.h"
#include "data/config/dynamic_value.h"
#include "data/formulas/unit_stats_helper.h"
#include "data/game_data.h"
#include "engine/navigation/nav_agent.h"

using InGame::Campaign::Unit;
using namespace UnitStatsHelper;

namespace {

constexpr int kBossPriority = 100;

const StaticCardData& Cards() { return GameData::StaticData().CardData; }

UnitStat InCurrentMode(const UnitStat& stat) { return GameModeApplyStat(stat, DynamicValue::Get().curChapterMode); }

// The player's hero or the boss, without a mover.
Ref<Unit> SpawnLeader(const UnitCardData& card, Vec2 spawnPos, bool isTeamA, const UnitStat& stat, float scaleSize) {
  const Ref<Unit> model = GameUtil::GetUnitInGameModel(card.UnitCardId, OutfitId::None);
  if (!model) return nullptr;
  Unit& unit = Instantiate(*model, Vec3(spawnPos, 0));
  unit.Init(isTeamA, stat, card.id, true, scaleSize);
  GameExtentions::DisableMove(unit);
  return &unit;
}

}  // namespace

Spawner::Spawner(Ref<IRectLimitSpawn> rectLimit) : rectLimitSpawn(rectLimit) {
  if (!rectLimitSpawn) Log::Info("SpawnLimit Rect null");
}

Vec2 Spawner::ApplyLimitPos(Vec2 spawnPos) const {
  if (!rectLimitSpawn) return spawnPos;
  // On a vertical map with a limit of 2, the point (1, 5) becomes (1, 2) while (1, -3) stays. The
  // player's side is thus below the limit, or to the left of it on a horizontal map.
  if (rectLimitSpawn->IsMapVertical()) return {spawnPos.x, std::min(spawnPos.y, rectLimitSpawn->LimitY())};
  return {std::min(spawnPos.x, rectLimitSpawn->LimitX()), spawnPos.y};
}

void Spawner::UserSpawnUnit(int64_t cardId, Vec2 spawnPos, int unitNumber) const {
  const UnitCardData* card = Cards().GetUnit(cardId);
  if (card) UsingCard(card->UnitCardId, ApplyLimitPos(spawnPos), UserUnitApplyBonusStat(*card), unitNumber, false);
}

void Spawner::UserSpawnHero(UnitCardId cardId, Vec2 spawnPos) const {
  const UnitCardData* card = Cards().GetData(cardId);
  if (card) SpawnLeader(*card, spawnPos, false, UserUnitApplyBonusStat(*card), 1);
}

void Spawner::EnemySpawnUnit(int64_t cardId, Vec2 spawnPos, int percentStatsBonus, int unitNumber) const {
  const UnitCardData* card = Cards().GetUnit(cardId);
  if (!card) return;
  // The percentage bonus goes in first, and the chapter mode then acts on the result.
  const UnitStat stat = InCurrentMode(MonsterUnitApplyBonusStat(*card, percentStatsBonus));
  UsingCard(card->UnitCardId, spawnPos, stat, unitNumber, true);
}

void Spawner::EnemySpawnBoss(const BossSpawnData& data, Vec2 spawnPos) const {
  const UnitCardData* card = Cards().GetData(data.bossId);
  if (!card) return;
  const UnitStat stat = InCurrentMode(MonsterUnitApplyBonusStat(*card, data.percentBonusHp, data.percentBonusAtk));
  const Ref<Unit> boss = SpawnLeader(*card, spawnPos, true, stat, data.scaleSize);
  if (!boss) return;

  const bool walks = data.moveType == NormalModeBossMovementType::Moving;
  if (walks) GameExtentions::CreateBossMovement(*boss, data.idleTime, data.distancePerMove);
  const Ref<NavAgent> agent = boss->Owner().Get<NavAgent>();
  if (!agent) return;
  // The agent is switched off for a boss that stands still, and the tag and the agent settings
  // below go only to one that walks.
  agent->SetEnabled(walks);
  if (!walks) return;
  boss->Owner().tag = "Boss";
  agent->priority = kBossPriority;
  agent->avoidance = false;
}

void Spawner::UsingCard(UnitCardId cardId, Vec2 spawnPos, const UnitStat& unitStat, int numberUnit, bool isTeamA) {
  const Ref<Unit> model = GameUtil::GetUnitInGameModel(cardId, OutfitId::None);
  if (model) CreateGroupUnit(numberUnit, *model, spawnPos, isTeamA, unitStat);
}

void Spawner::CreateGroupUnit(int numberUnit, const Unit& model, Vec2 spawnPos, bool isTeamA,
                              const UnitStat& unitStat) {
  // The size that picks the formation and the id given to the units come from the template's own
  // card.
  const UnitCardData* card = Cards().GetData(model.CardId());
  if (!card) return;
  // Both sides line up downwards from the point.
  const std::vector<Vec2> places = GameExtentions::GetTeamPosition(spawnPos, false, card->UnitStat.UnitSize);
  for (int placed = 0; const Vec2 place : places) {
    // The test uses the count before this place, so 3 units take places 0 to 2, and zero or fewer
    // take none. A request for 12 units of a nine-place size fills the nine and logs the error
    // below.
    if (placed++ < numberUnit) SpawnUnitModel(model, place, isTeamA, unitStat, card->id);
  }
  if (std::ssize(places) < numberUnit) Log::Error("Number unit out of max :{}", model.Owner().name);
}

void Spawner::SpawnUnitModel(const Unit& model, Vec2 spawnPos, bool isTeamA, const UnitStat& unitStat, int64_t id) {
  Instantiate(model, Vec3(spawnPos, 0)).Init(isTeamA, unitStat, id, false, 1);
}

void GameExtentions::DisableMove(Unit& unit) {
  // Only the mover component is destroyed, not the unit, and a unit without a mover is left as it
  // is.
  if (const Ref<IUnitMovement> mover = unit.Owner().Get<IUnitMovement>()) mover->GetComponent().Destroy();
}

void GameExtentions::CreateBossMovement(Unit& unit, float idleTime, float distancePerMove) {
  auto& mover = unit.Owner().Add<UnitBossMovement_v2>();
  // Both values are set before Init, so that it already finds them in place.
  mover.distanceMove = distancePerMove;
  mover.idleTime = idleTime;
  mover.Init(unit);
}
