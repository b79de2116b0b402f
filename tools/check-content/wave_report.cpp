/*
 * Estimates the strength of campaign levels and tower floors and prints it. Print hands
 * AttackSeconds to the calculation as the source of attack durations.
 */
#include "check-content/wave_report.h"

#include <fmt/format.h>

#include "data/game_data.h"
#include "data/util/game_util.h"
#include "engine/animation/rig.h"

namespace {

float AttackSeconds(UnitCardId kind) {
  const Ref<Object> model = Assets::Template(GameUtil::GetUnitPath(GameUtil::PATH_UNIT_INGAME_MODEL, kind));
  const Ref<Rig> rig = model ? model->GetInChildren<Rig>(Inactive::Include) : nullptr;
  const Clip* attack = rig ? rig->FindClip(LevelData::STR_Attack) : nullptr;
  if (!attack) Log::Warning("{} has no battle model with an attack", ToString(kind));
  // A unit without a model, rig or attack clip counts as 0 seconds, so the report still reaches
  // its end.
  return attack ? attack->length : 0;
}

// Takes its own copy of the level, so that the calculated points stay out of the shared tables.
void Print(std::string_view kind, int64_t number, LevelData level) {
  level.CalculateWaveUnitStrength(&AttackSeconds);
  fmt::print("{} {:>3}  boss {:>6}  roar {:>5}  waves {}\n", kind, number, level.bossPoint, level.summonPoint,
             fmt::join(level.wavePoints, " "));
}

}  // namespace

void PrintWaveReport() {
  const StaticData& tables = GameData::StaticData();
  for (const auto& [number, level] : tables.CampaignData.Dict) Print("level", number, *level);
  for (const auto& [number, floor] : tables.LegendTowerData.Dict) Print("floor", number, floor->battleData);
}
