#pragma once

#include <vector>

#include "battle/field/game_map.h"
#include "data/levels/level_data.h"
#include "engine/core/object.h"

// What the two layouts of the field share. Its points are objects of the scene, read at each call.
class GameMapBase : public Component, public IGameMap {
 public:
  Vec3 CenterMapPos() const override { return CenterMapPos_; }
  float SizeValue() const override { return SizeValue_; }

 protected:
  static constexpr size_t kLanes = 5;

  // The end of every Setup.
  void MeasureAndAnnounce();
  bool IsCenterBetween(Vec3 one, Vec3 other, int axis) const;
  void CheckLanes(const std::vector<Ref<Object>>& points, Findings& findings) const;

 private:
  Vec3 CenterMapPos_{};
  float SizeValue_ = 0;

  FIELDS(GameMapBase, kInspectOnly, CenterMapPos_, SizeValue_)
};

// The player at the bottom, the enemy at the top, whatever the level's map size.
class GameMapVertical : public GameMapBase {
 public:
  void Setup(MapSize) override { MeasureAndAnnounce(); }
  Vec3 GetMonsterSpawnPos(PosSpawn posSpawn) const override;
  bool CheckGateBetweenTwoPos(Vec3 myPos, Vec3 targetPos) const override {
    return IsCenterBetween(myPos, targetPos, 1);
  }

  Vec3 EdgeTeamAPos() const override { return _edgeMapTop->Position(); }
  Vec3 EdgeTeamBPos() const override { return _edgeMapBottom->Position(); }
  Vec3 EdgeBottomPos() const override { return _edgeMapBottom->Position(); }
  Vec3 HeroPos() const override { return _tfHeroSpawn->Position(); }
  Vec3 BossPos() const override { return _tfBossSpawn->Position(); }

  // For the designer: places the points to suit the main camera's view.
  void AutoSetupMapPoint();
  void Check(Findings& findings) const override { CheckLanes(_monsterSpawnPoints, findings); }

 private:
  // The middle, where nothing enters, then right and left by turns, going outwards.
  std::vector<Ref<Object>> _monsterSpawnPoints;
  Ref<Object> _edgeMapBottom, _edgeMapTop, _tfHeroSpawn, _tfBossSpawn;
  MapSize _mapSizeDefault = MapSize::Normal;

  FIELDS(GameMapVertical, _monsterSpawnPoints, _edgeMapBottom, _edgeMapTop, _tfHeroSpawn, _tfBossSpawn, _mapSizeDefault)
};

// The player on the left, the enemy on the right, which lies farther off on a larger map.
class GameMap : public GameMapBase {
 public:
  void Setup(MapSize mapSize) override;
  Vec3 GetMonsterSpawnPos(PosSpawn posSpawn) const override;
  bool CheckGateBetweenTwoPos(Vec3 myPos, Vec3 targetPos) const override {
    return IsCenterBetween(myPos, targetPos, 0);
  }

  Vec3 EdgeTeamAPos() const override { return edgeMapR->Position(); }
  Vec3 EdgeTeamBPos() const override { return edgeMapL->Position(); }
  Vec3 EdgeBottomPos() const override { return edgeMapB->Position(); }
  Vec3 HeroPos() const override { return tfHeroSpawn->Position(); }
  Vec3 BossPos() const override { return tfBossSpawn->Position(); }

  // For the designer: places the points to suit the main camera's view.
  void AutoSetupMapPoint();
  void Check(Findings& findings) const override { CheckLanes(monsterSpawnPoints, findings); }

 private:
  // From the top down.
  std::vector<Ref<Object>> monsterSpawnPoints;
  Ref<Object> edgeMapL, edgeMapR, edgeMapB, tfHeroSpawn, tfBossSpawn;
  MapSize mapSizeDefault = MapSize::Normal;

  FIELDS(GameMap, monsterSpawnPoints, edgeMapL, edgeMapR, edgeMapB, tfHeroSpawn, tfBossSpawn, mapSizeDefault)
};
