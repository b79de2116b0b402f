#pragma once

#include <cstdint>

#include "engine/core/math.h"

enum class MapSize : int32_t;
enum class PosSpawn : int32_t;

// The geometry of the battle field. Team A is the enemy, team B the player.
class IGameMap {
 public:
  virtual ~IGameMap() = default;

  // Measures the field and posts INGAME_MAP_INIT. Once a battle.
  virtual void Setup(MapSize mapSize) = 0;
  // Where a wave enters.
  virtual Vec3 GetMonsterSpawnPos(PosSpawn posSpawn) const = 0;
  // Whether the centre line lies strictly between the two.
  virtual bool CheckGateBetweenTwoPos(Vec3 myPos, Vec3 targetPos) const = 0;

  // Both are zero until Setup. The size is the distance between the two teams' edges.
  virtual Vec3 CenterMapPos() const = 0;
  virtual float SizeValue() const = 0;

  virtual Vec3 EdgeTeamAPos() const = 0;
  virtual Vec3 EdgeTeamBPos() const = 0;
  virtual Vec3 EdgeBottomPos() const = 0;
  virtual Vec3 HeroPos() const = 0;
  virtual Vec3 BossPos() const = 0;
};
