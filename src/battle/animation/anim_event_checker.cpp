/*
 * Turns the named events of a Rig into calls on the registered listeners. OnStart hooks onto the
 * rig, HandleEvent matches the name, and Tell makes the matching call on each listener.
 */
#include "battle/animation/anim_event_checker.h"

#include "engine/animation/rig.h"
#include "engine/content/findings.h"
#include "engine/core/object.h"

void AnimEventChecker::OnStart() {
  const Ref<Rig> skeleton = Owner().Get<Rig>();
  isSpineAnim = static_cast<bool>(skeleton);
  if (isSpineAnim) skeleton->onEvent.Add(this, [this](const std::string& name) { HandleEvent(name); });
}

void AnimEventChecker::Register(Ref<IAnimationEventListener> listener) {
  // A listener entered twice would hear each event twice, and land two blows for one.
  if (std::ranges::count(_animationEventListeners, listener) == 0) _animationEventListeners.push_back(listener);
}

void AnimEventChecker::HandleEvent(std::string_view name) {
  // Names must match exactly; an unknown one is ignored.
  if (name == STR_Attack) AttackTriggerEvent();
  if (name == STR_Skill) SkillTriggerEvent();
  if (name == STR_FinishAttack) FinishTriggerEvent();
  if (name == STR_FinishSkill) FinishSkillTriggerEvent();
}

void AnimEventChecker::Tell(void (IAnimationEventListener::*event)()) {
  for (const auto& listener : _animationEventListeners) {
    if (listener) (*listener.*event)();
  }
}

void AnimEventChecker::Require(Findings& findings, const Component& listener) {
  const Ref<AnimEventChecker> relay = listener.Owner().GetInChildren<AnimEventChecker>();
  // The relay must sit on the rig's own object, because OnStart looks no further.
  findings.Require(relay && relay->Owner().Get<Rig>(), listener.Where(),
                   listener.Label() + " needs an AnimEventChecker beside the Rig");
}
