#pragma once

#include <string_view>

#include "battle/animation/unit_animation.h"
#include "engine/animation/rig.h"

// Plays the states of combat on a Rig. A unit's components each have their own over the same rig, and
// the last call from any of them decides what plays.
class UnitSpineAdapter final : public IUnitAnimation {
 public:
  static constexpr std::string_view STR_Idle = "Idle";
  static constexpr std::string_view STR_Walk = "Walk";
  static constexpr std::string_view STR_Attack = "Attack";
  static constexpr std::string_view STR_Skill = "Skill";

  // Starts it idling at full speed.
  explicit UnitSpineAdapter(Rig& skeleton);

  float Speed() const override { return _skeletonAnimation->timeScale; }
  void SetSpeed(float speed) override { _skeletonAnimation->timeScale = speed; }

  // These two do not restart a clip that already plays.
  void SetIdle() override { KeepLooping(STR_Idle); }
  void SetMove() override { KeepLooping(STR_Walk); }
  void SetAttack() override { _skeletonAnimation->Play(STR_Attack, false); }
  void SetSkill() override { _skeletonAnimation->Play(STR_Skill, false); }
  void ResetAttack() override { _skeletonAnimation->Play(STR_Idle, true); }
  void SetStun() override { ResetAttack(); }
  void SetStunExpire() override { ResetAttack(); }

  void ChangeOrderLayer(int layerValue) override { _skeletonAnimation->order = layerValue; }

 private:
  void KeepLooping(std::string_view clip);

  Ref<Rig> _skeletonAnimation;
};

// For content checks: the clip of the rig at or below the component that plays it, or else a finding.
const Clip* RequireClip(Findings& findings, const Component& player, std::string_view name);
