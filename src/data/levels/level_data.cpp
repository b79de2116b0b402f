/*
 * Estimates how strong a level's waves and boss are, and checks that a level names the units it
 * needs. The estimate turns card stats into points for one spawn, then writes them beside the time
 * range of the wave. It only fills summary fields, while the checks read the level and report to
 * Findings.
 */
#include "data/levels/level_data.h"

#include <fmt/core.h>

#include "data/util/game_util.h"
#include "engine/content/findings.h"

namespace {

// A bonus of 50 gives a factor of 1.5, and 0 gives 1.
float PercentFactor(int percent) { return static_cast<float>(percent + 100) / 100; }

float SquadPoints(const UnitCardData& card, float attackSeconds, int group, int percentAtk, int percentHp) {
  const UnitStat& stat = card.UnitStat;
  const float hp = std::nearbyint(PercentFactor(percentHp) * stat.HpMax);
  const float damage = PercentFactor(percentAtk) * stat.Attack * card.multiAttackCount * (card.isAoe ? 4 : 1);
  // Adds a third of the hit points, one hit, five seconds of damage and ten points per unit of
  // range. With 300 hit points, 20 damage, a 2-second attack cycle and range 4, that is 100 + 20 +
  // 50 + 40 = 210. The cycle must be longer than 0.
  const float one = hp / 3 + damage + damage / (attackSeconds + stat.AttackCD) * 5 + stat.Range * 10;
  // Each further unit in the group adds half a unit's points, so a group of 3 counts double: 210
  // becomes 420.
  return std::nearbyint((1 + (group - 1) * 0.5f) * one);
}

}  // namespace

void LevelData::CalculateWaveUnitStrength(const std::function<float(UnitCardId)>& attackSeconds) {
  const auto points = [&](UnitCardId kind, int group, int percentAtk, int percentHp) {
    // A kind without a card scores 0, and its attack length is not asked for.
    const UnitCardData* card = GameUtil::GetCardData(kind);
    return card ? SquadPoints(*card, attackSeconds(kind), group, percentAtk, percentHp) : 0;
  };
  const auto pointsOfWave = [&](const WaveData& wave) {
    if (wave.waveNumber <= 0) return 0.f;
    return points(wave.unitCardId, wave.groupUnitNumber, wave.percentBonusStat, wave.percentBonusStat);
  };

  wavePoints.clear();
  for (const WaveData& wave : spawnDatas) {
    // The range ends one interval after the last spawn: a start of 1, an interval of 5 and 3
    // spawns give 16, with the spawns at 1, 6 and 11. The points beside it are for a single spawn,
    // not the sum of all three.
    const float until = wave.startSpawnTime + wave.cdSpawnTime * wave.waveNumber;
    wavePoints.push_back(fmt::format("{}({}:{})", pointsOfWave(wave), wave.startSpawnTime, until));
  }
  summonPoint = BossRoarSpawnData ? pointsOfWave(*BossRoarSpawnData) : 0;
  // The boss counts as a group of one, and its attack and hit points have separate percentages.
  bossPoint = points(bossSpawnData.bossId, 1, bossSpawnData.percentBonusAtk, bossSpawnData.percentBonusHp);
}

// `place` comes from the caller because a tower floor holds its level inside itself, and reports
// findings under the floor's own place.
void LevelData::CheckAt(const Place& place, Findings& findings) const {
  for (const WaveData& wave : spawnDatas) {
    findings.Require(wave.unitCardId != UnitCardId::None, place, "a wave needs a kind of unit");
  }
  // A Defense_Time level may go without a boss. A new LevelData fails this check until it is
  // edited, since it defaults to Kill_Boss with no boss.
  findings.Require(modeType != NormalModeType::Kill_Boss || bossSpawnData.bossId != UnitCardId::None, place,
                   "a Kill_Boss level needs a boss");
}
