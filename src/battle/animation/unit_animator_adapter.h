#pragma once

#include "battle/animation/unit_animation.h"
#include "engine/animation/animator.h"
#include "engine/draw/drawable.h"

// The states of combat for a model that an Animator drives. It has one trigger for attack and skill alike.
class UnitAnimatorAdapter final : public IUnitAnimation {
 public:
  UnitAnimatorAdapter(Animator& animator, SortingGroup& sortingGroup)
      : _animator(&animator), _sortingGroup(&sortingGroup) {}

  float Speed() const override { return _animator->speed; }
  void SetSpeed(float speed) override { _animator->speed = speed; }

  void SetIdle() override { _animator->SetFloat("moveSpeed", 0); }
  void SetMove() override { _animator->SetFloat("moveSpeed", 1); }
  void SetAttack() override { _animator->SetTrigger("attack"); }
  void SetSkill() override { SetAttack(); }
  void ResetAttack() override { _animator->ResetTrigger("attack"); }
  void SetStun() override { _animator->SetTrigger("stun"); }
  void SetStunExpire() override { _animator->SetTrigger("stunExpire"); }

  void ChangeOrderLayer(int layerValue) override { _sortingGroup->order = layerValue; }

 private:
  Ref<Animator> _animator;
  Ref<SortingGroup> _sortingGroup;
};

// Holds the Animator of a model that only walks.
class UnitMoveAnimationAdapter {
 public:
  explicit UnitMoveAnimationAdapter(Animator& animator) : _animator(&animator) {}

 private:
  Ref<Animator> _animator;
};
