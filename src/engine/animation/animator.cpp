/*
 * Plays keyed poses, and a rig's clip beside them, on objects found from its owner, moving between
 * named states. StepAll steps the animators in the roster: Step begins the first state if needed,
 * takes at most one transition, advances the clock and calls Show. Show applies the poses on top
 * of the rest values that Driven tracks. Enter builds the puppets and fades of a state, after
 * Release has let go of the previous ones.
 */
#include "engine/animation/animator.h"

#include <fmt/core.h>

#include "engine/animation/rig.h"
#include "engine/content/findings.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

// Tells the animator's own last write from a change made elsewhere. With rest 10 and written 12,
// reading 12 keeps the rest at 10, while reading 20 makes 20 the new rest.
float Animator::Driven::Rest(float current) {
  if (current != written) rest = current;
  return rest;
}

float Animator::GetFloat(const std::string& name) const {
  const auto found = floats_.find(name);
  return found == floats_.end() ? 0 : found->second;
}

void Animator::Restart() {
  Release();
  state_.clear();
  begun_ = false;
}

void Animator::OnEnable() { PerRun<Roster<Animator>>().Join(*this, seat_); }

void Animator::OnDisable() {
  seat_.Leave();
  triggers_.clear();
  Restart();
}

void Animator::StepAll() {
  PerRun<Roster<Animator>>().ForEach([](Animator& animator) { Guarded(&animator, [&] { animator.Step(); }); });
}

void Animator::Step() {
  if (!std::exchange(begun_, true)) Begin();
  // The first match in list order wins, so earlier transitions take precedence.
  const auto taken = std::ranges::find_if(transitions, [this](const Transition& one) { return Applies(one); });
  if (taken != transitions.end()) {
    triggers_.erase(taken->trigger);
    state_ = taken->to;
    Enter(states.at(state_));
  }

  if (rig_) rig_->timeScale = speed;
  time_ += (realTime ? Time::RealDelta() : Time::Delta()) * speed;
  if (looping_ && playing_.length > 0 && time_ >= playing_.length) {
    // With a length of 2, a time of 4.5 becomes 2 + 0.5 = 2.5, and Show is given 0.5.
    time_ = playing_.length + std::fmod(time_, playing_.length);
  }
  // A loop's clock stays in its second lap, which tells a transition that the first is over.
  Show(looping_ && time_ >= playing_.length ? time_ - playing_.length : std::min(time_, playing_.length));
}

void Animator::Show(std::optional<float> time) {
  for (size_t i = 0; i < puppets_.size(); ++i) {
    Puppet& puppet = puppets_[i];
    Object* object = puppet.object.Get();
    if (!object) continue;
    // Puppet i goes with keys[i], which is why Enter adds a puppet even for a target it cannot
    // find. Without a time, each puppet gets a default Pose.
    const Pose pose = time ? playing_.keys[i].At(*time) : Pose{};
    puppet.x.Add(object->localPosition.x, pose.offset.x);
    puppet.y.Add(object->localPosition.y, pose.offset.y);
    puppet.angle.Add(object->localAngles.z, pose.angle);
    puppet.scaleX.Multiply(object->localScale.x, pose.scale.x);
    puppet.scaleY.Multiply(object->localScale.y, pose.scale.y);
    for (const size_t fade : puppet.fades) fades_[fade].factor *= pose.alpha;
  }
  for (Fade& fade : fades_) {
    // Factors multiply, so two puppets at alpha 0.5 over one drawable give 0.25. The exchange sets
    // the factor back to 1 for the next call.
    if (fade.drawable) fade.alpha.Multiply(fade.drawable->color.a, std::exchange(fade.factor, 1.f));
  }
}

void Animator::Begin() {
  state_ = start;
  if (!start.empty()) return Enter(states.at(start));
  // Without a start state, plays a nameless one made from loop or, failing that, from once.
  Enter({.keys = loop.IsNull() ? once : loop, .loop = !loop.IsNull()});
}

void Animator::Enter(const State& state) {
  Release();
  playing_ = Clip::ReadKeys(state.keys);
  playing_.length = state.length.value_or(playing_.length);
  looping_ = state.loop;
  time_ = 0;

  for (const Channels& channels : playing_.keys) {
    Puppet& puppet = puppets_.emplace_back(Puppet{.object = Owner().Find(channels.target)});
    if (!puppet.object || channels.alpha.IsEmpty()) continue;
    for (const auto& drawable : puppet.object->GetAllInChildren<Drawable>(Inactive::Include)) {
      // A drawable under several puppets shares one Fade. When find fails, the index equals
      // fades_.size(), which is where push_back then puts the new one.
      puppet.fades.push_back(std::ranges::find(fades_, drawable, &Fade::drawable) - fades_.begin());
      if (puppet.fades.back() == fades_.size()) fades_.push_back({drawable});
    }
  }

  // rig_ is still null from Release here, so a state without a clip does not wait for a rig to
  // end.
  if (state.clip.empty()) return;
  rig_ = Owner().GetInChildren<Rig>(Inactive::Include);
  rig_->Play(state.clip, state.loop);
}

void Animator::Release() {
  // Must come before the clears, because it reaches the objects through the puppets and fades.
  Show(std::nullopt);
  puppets_.clear();
  fades_.clear();
  rig_ = nullptr;
}

bool Animator::Applies(const Transition& transition) const {
  if (!transition.from.empty() && transition.from != state_) return false;
  if (!transition.value.empty()) {
    const float value = GetFloat(transition.value);
    // Both bounds are exclusive: above 1 fails at exactly 1. An absent bound is infinite.
    if (value <= transition.above.value_or(-kInfinity) || value >= transition.below.value_or(kInfinity)) return false;
  }
  if (!transition.trigger.empty()) return triggers_.contains(transition.trigger);
  // What merely holds would otherwise start its state again every frame.
  if (transition.from.empty() && transition.to == state_) return false;
  // With neither value nor trigger, the transition waits for the end of the keys, and of the rig's
  // clip if there is one.
  return !transition.value.empty() || (time_ >= playing_.length && (!rig_ || rig_->HasEnded()));
}

void Animator::Check(Findings& findings) const {
  const auto checkKeys = [&](const Node& keys) {
    for (const Channels& channels : Clip::ReadKeys(keys).keys) {
      findings.Require(bool(Owner().Find(channels.target)), channels.place,
                       fmt::format("there is no object '{}' to animate", channels.target));
    }
  };
  const auto checkState = [&](const std::string& name) {
    findings.Require(states.contains(name), Where(), fmt::format("there is no state '{}'", name));
  };

  checkKeys(loop);
  checkKeys(once);
  findings.Require(!loop.IsNull() + !once.IsNull() + !start.empty() <= 1, Where(),
                   "only one of loop, once and start can play first");
  if (!start.empty()) checkState(start);

  const Ref<Rig> rig = Owner().GetInChildren<Rig>(Inactive::Include);
  for (const auto& [name, state] : states) {
    checkKeys(state.keys);
    findings.Require(state.clip.empty() || (rig && rig->HasClip(state.clip)), Where(),
                     fmt::format("no rig here has the clip '{}'", state.clip));
  }
  for (const Transition& transition : transitions) {
    checkState(transition.to);
    if (!transition.from.empty()) checkState(transition.from);
    // Reports a value without a bound, and a bound without a value.
    findings.Require(transition.value.empty() == (!transition.above && !transition.below), Where(),
                     "a transition's value goes with above or below");
  }
}
