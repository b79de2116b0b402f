#pragma once

#include "battle/field/game_map.h"
#include "battle/units/unit_views.h"

class Animator;
class SortingGroup;

// Walks without navigation: straight at the target, by way of the map's centre when that lies between
// them. It follows the unit's present speed, and tells an Animator of it as "moveSpeed".
class UnitMovement : public Component, public IUnitMovement {
 public:
  void Init(IMovement& movement) override;
  Component& GetComponent() final { return *this; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override { UpdateSorting(); }

  virtual void UpdateSorting();
  virtual void MovingUnit(const Unit& target);
  virtual void StartMoving();
  virtual void EndMoving();
  virtual void Animate(bool isActive);

  Ref<IMovement> _unitMover;
  bool _isDisableMoving = false;

 private:
  bool _isMoving = false;
  Vec3 _targetPos{};
  Ref<SortingGroup> _sorter;
  Ref<Animator> _animator;
  Ref<IGameMap> _gameMap;

  FIELDS(UnitMovement, kInspectOnly, _isMoving, _isDisableMoving, _targetPos)
};

// The same in stretches, with a pause after each.
class UnitBossMovement : public UnitMovement {
 protected:
  void MovingUnit(const Unit& target) override;

 private:
  float distanceMove = 2;
  // Seconds.
  float idleTime = 10;
  float curDistance = 0;

  FIELDS(UnitBossMovement, distanceMove, idleTime, kInspectOnly, curDistance)
};
