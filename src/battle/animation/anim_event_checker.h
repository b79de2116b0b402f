#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"

// Hears of the moments that a unit's clips mark.
class IAnimationEventListener {
 public:
  // A blow lands, and the attack is over.
  virtual void AnimEventAttack() {}
  virtual void AnimEventFinish() {}
  // The same for a hero's skill.
  virtual void AnimEventSkill() {}
  virtual void AnimEventFinishSkill() {}

 protected:
  ~IAnimationEventListener() = default;
};

// Passes the events of the Rig on its object to its listeners, in the order they registered.
class AnimEventChecker : public Component {
 public:
  static constexpr std::string_view STR_Attack = "Attack";
  static constexpr std::string_view STR_Skill = "Skill";
  static constexpr std::string_view STR_FinishAttack = "Finish";
  static constexpr std::string_view STR_FinishSkill = "FinishSkill";

  // A second time changes nothing.
  void Register(Ref<IAnimationEventListener> listener);

  void HandleEvent(std::string_view name);
  void AttackTriggerEvent() { Tell(&IAnimationEventListener::AnimEventAttack); }
  void SkillTriggerEvent() { Tell(&IAnimationEventListener::AnimEventSkill); }
  void FinishTriggerEvent() { Tell(&IAnimationEventListener::AnimEventFinish); }
  void FinishSkillTriggerEvent() { Tell(&IAnimationEventListener::AnimEventFinishSkill); }

  // For content checks: a listener needs a relay beside its unit's rig.
  static void Require(Findings& findings, const Component& listener);

 private:
  void OnStart() override;
  void Tell(void (IAnimationEventListener::*event)());

  std::vector<Ref<IAnimationEventListener>> _animationEventListeners;
  bool isSpineAnim = false;

  FIELDS(AnimEventChecker, kInspectOnly, isSpineAnim)
};
