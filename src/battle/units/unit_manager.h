#pragma once

#include <vector>

#include "battle/units/unit.h"
#include "engine/draw/text.h"
#include "framework/core/singleton.h"

using UnitList = std::vector<Ref<Unit>>;

class IUnitCounter {
 public:
  virtual void RegisterTeam(Unit& unit) = 0;
  virtual void RemoveRegisterTeam(Unit& unit) = 0;

 protected:
  ~IUnitCounter() = default;
};

// `isTeamA` is always the asker's side. Units come in the order they registered, which also settles ties.
class IUnitFinder {
 public:
  // How far up the field that side may spawn: just behind its rearmost unit that has left home.
  virtual float GetLimitSpawnRectX(bool isTeamA) const = 0;
  virtual float GetLimitSpawnRectY(bool isTeamA) const = 0;

  // Measured along the axes. The first one found within 1 is near enough.
  virtual Ref<Unit> GetNearestTarget(const Unit& unit, bool isOnlyEnemy) const = 0;
  // The opponents whose bodies touch the shape. The rectangle reaches from `pos` towards their side.
  virtual UnitList GetEnemiesInSquareRange(bool isTeamA, Vec2 pos, float heigh, float width, int limitCount) const = 0;
  virtual UnitList GetUnitsInCircleRange(bool isTeamA, Vec2 pos, float radius, int limitCount) const = 0;

 protected:
  ~IUnitFinder() = default;
};

// Who is on the field, and where. It lasts the run.
class UnitManager : public Singleton<UnitManager>, public IUnitCounter, public IUnitFinder {
 public:
  // Forgets the last battle's units. Call it before the first of the new one spawns.
  void BeginBattle(Vec3 heroPos);

  const UnitList& TeamA() const { return _teamA; }
  const UnitList& TeamB() const { return _teamB; }

  void RegisterTeam(Unit& unit) override;
  void RemoveRegisterTeam(Unit& unit) override;

  float GetLimitSpawnRectX(bool isTeamA) const override { return LimitAlong(0, isTeamA, _originLimitSpawnRectX); }
  float GetLimitSpawnRectY(bool isTeamA) const override { return LimitAlong(1, isTeamA, _originLimitSpawnRectY); }
  Ref<Unit> GetNearestTarget(const Unit& unit, bool isOnlyEnemy) const override;
  Ref<Unit> GetNearestTarget(bool isTeamA, float posX, float posY) const;
  UnitList GetEnemiesInSquareRange(bool isTeamA, Vec2 pos, float heigh, float width, int limitCount) const override;
  UnitList GetUnitsInCircleRange(bool isTeamA, Vec2 pos, float radius, int limitCount) const override;

  static bool CircleAndCircleIntersects(float cX, float cY, float cR, float c2X, float c2Y, float c2R);

 private:
  void OnCreate() override { PersistAsOnlyInstance(); }
  void OnStart() override;

  const UnitList& Team(bool isTeamA) const { return isTeamA ? _teamA : _teamB; }
  void SetLimitOrigin(Vec3 heroPos);
  float LimitAlong(int axis, bool isTeamA, float origin) const;
  void ShowCounts() const;

  UnitList _teamA;
  UnitList _teamB;
  Ref<Text> tmpTeamA;
  Ref<Text> tmpTeamB;
  float _originLimitSpawnRectX = 0;
  float _originLimitSpawnRectY = 0;

  FIELDS(UnitManager, tmpTeamA, tmpTeamB, kInspectOnly, _teamA, _teamB, _originLimitSpawnRectX, _originLimitSpawnRectY)
};
