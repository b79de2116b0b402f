/*
 * Walks a unit towards its current target, a step each frame. OnUpdate decides whether it may
 * walk, MovingUnit picks the point and takes the step, and StartMoving and EndMoving tell the
 * animator. Nothing moves until Init has supplied the mover. The boss variant extends the step to
 * count distance, and uses the shared _isDisableMoving flag for its pause.
 */
#include "battle/movement/unit_movement.h"

#include "battle/movement/draw_order.h"
#include "battle/units/unit.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "framework/util/extentions.h"

namespace {

// At or below this distance the direction stays zero, because dividing by a distance of 0 would
// give NaN.
constexpr float kArrived = 0.00001f;

}  // namespace

void UnitMovement::OnCreate() {
  _animator = Owner().GetInChildren<Animator>();
  _sorter = Owner().GetInChildren<SortingGroup>();
}

void UnitMovement::Init(IMovement& movement) {
  _unitMover = &movement;
  UpdateSorting();
  if (!_gameMap) _gameMap = FindFirst<IGameMap>();
}

void UnitMovement::OnUpdate() {
  if (!_unitMover) return;
  const Ref<Unit> target = _unitMover->GetCurrTarget();
  const bool isFree = _unitMover->IsAlive() && !_isDisableMoving && !_unitMover->IsAttacking();
  // This runs on every frame of standing, so the animator's speed is held at 0.
  if (!isFree || !target || !target->IsAlive()) return EndMoving();
  if (!_isMoving) StartMoving();
  MovingUnit(*target);
}

void UnitMovement::MovingUnit(const Unit& target) {
  const Vec3 from = Position();
  _targetPos = target.Position();
  if (_gameMap && _gameMap->CheckGateBetweenTwoPos(from, _targetPos)) {
    // Heads for the centre but keeps its own height: from (1, 3) with the centre at (5, 0), it
    // walks level towards (5, 3).
    _targetPos = _gameMap->CenterMapPos();
    _targetPos.y = from.y;
  }
  const float distance = glm::distance(from, _targetPos);
  const Vec3 direction = distance > kArrived ? (_targetPos - from) / distance : Vec3{};
  Extentions::MoveTransformWithoutPhysic(Owner(), direction, _unitMover->MoveSpeed());
}

void UnitMovement::StartMoving() {
  _isMoving = true;
  Animate(true);
}

void UnitMovement::EndMoving() {
  Animate(false);
  _isMoving = false;
}

void UnitMovement::Animate(bool isActive) {
  if (_animator) _animator->SetFloat("moveSpeed", isActive ? _unitMover->MoveSpeed() : 0);
}

void UnitMovement::UpdateSorting() {
  if (_sorter) _sorter->order = DrawOrderAt(Position());
}

void UnitBossMovement::MovingUnit(const Unit& target) {
  UnitMovement::MovingUnit(target);
  // Counts speed times time, not measured distance. At speed 1 and a distanceMove of 2, the pause
  // comes after just over two seconds of walking.
  curDistance += Time::Delta() * _unitMover->MoveSpeed();
  if (curDistance <= distanceMove) return;
  // The next OnUpdate sees the flag and ends the walk.
  _isDisableMoving = true;
  curDistance = 0;
  After(idleTime, [this] { _isDisableMoving = false; });
}
