/*
 * Both lookups take a reference to their slot in a store held per run, fill it at the first
 * request and answer from it afterwards.
 */
#include "battle/spawning/battle_templates.h"

#include "battle/hud/floating_damage.h"
#include "battle/units/unit.h"
#include "data/tables/data_path.h"
#include "data/util/game_util.h"
#include "engine/content/assets.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "framework/util/debug_custom.h"

using InGame::Campaign::Unit;

namespace {

struct BattleTemplates {
  std::map<std::pair<UnitCardId, OutfitId>, Ref<Unit>> unitInGameTemplates;
  Ref<FloatingDamage> templateFloatingDamage;
};

}  // namespace

Ref<Unit> GameUtil::GetUnitInGameModel(UnitCardId unitId, OutfitId outfitId) {
  // Indexing adds an empty slot for a new pair, and assigning to model below fills it. A failed
  // load leaves it empty, so the next request tries, and reports, again.
  Ref<Unit>& model = PerRun<BattleTemplates>().unitInGameTemplates[{unitId, outfitId}];
  if (model) return model;
  const std::string path = GetUnitPath(PATH_UNIT_INGAME_MODEL, unitId, outfitId);
  model = Assets::Template<Unit>(path);
  if (!model) {
    DebugCustom::LogError("[GetUnit-Ingame-Prefab] Not found=", static_cast<int>(unitId));
    Log::Warning("The model {} is missing", path);
  }
  return model;
}

Ref<FloatingDamage> GameUtil::GetFloatingDamageTemplate() {
  Ref<FloatingDamage>& number = PerRun<BattleTemplates>().templateFloatingDamage;
  if (!number) number = Assets::Template<FloatingDamage>(DataPath::FLOATING_DAMAGE);
  if (!number) Log::Error("Missing prefab Floating Damage in Path :{}", DataPath::FLOATING_DAMAGE);
  return number;
}
