/*
 * Moves a figure's clip on in time, fires its events and works out where each bone carries its
 * layers. Play sets the playhead, Step advances it together with the blend out of the clip before,
 * and PoseBones reads both without changing them. The plan's bones, a clip's keys and the posed
 * bones share one order, so a single index serves all three.
 */
#include "engine/animation/rig.h"

#include <fmt/core.h>

#include "engine/content/assets.h"
#include "engine/content/findings.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/draw/painter.h"

namespace {

constexpr float kBlendSeconds = 0.1f;
// Frame times that should add up to an event's time fall short of it by rounding.
constexpr float kRoundingSlack = 1e-5f;

// Layers `arm` and `arm.back` both belong to the bone `arm`. The view points into the layer's id
// and must not outlive it.
std::string_view BoneNameOf(const Sprite::Layer& layer) {
  return std::string_view(layer.id).substr(0, layer.id.find('.'));
}

}  // namespace

void Rig::Play(std::string_view name, bool looping) {
  const Clip* next = FindClip(name);
  if (!Plan() && figure) throw std::runtime_error(fmt::format("there is no body plan '{}'", figure->Plan()));
  if (!next) throw std::runtime_error(fmt::format("{} has no clip '{}'", Label(), name));
  // A clip that is replaced before it has shown is not the one to blend out of.
  if (now_.clip && beforeShare_ < 0.5f) before_ = now_;
  // Starts the blend afresh. If Walk replaces Idle and Run replaces Walk 0.02 s later, the share
  // is still 0.8, so `before_` stays Idle and Run blends out of that. The first clip has nothing
  // to blend from and leaves the share at 0.
  if (now_.clip) beforeShare_ = 1;
  now_ = {next, 0, looping};
  nextEvent_ = 0;
  ++plays_;
  clip = next->name;
  loop = looping;
}

bool Rig::HasEnded() const { return now_.clip && !now_.loops && now_.time + kRoundingSlack >= now_.clip->length; }

const Clip* Rig::FindClip(std::string_view name) const { return Plan() ? Plan()->FindClip(name) : nullptr; }

const BodyPlan* Rig::Plan() const {
  if (plan) return plan;
  if (!figurePlan_ && figure && !figure->Plan().empty()) figurePlan_ = Assets::Load<BodyPlan>(figure->Plan());
  return figurePlan_;
}

void Rig::OnEnable() { PerRun<Roster<Rig>>().Join(*this, seat_); }

void Rig::StepAll() {
  const float seconds = Time::Delta();
  PerRun<Roster<Rig>>().ForEach([&](Rig& rig) { Guarded(&rig, [&] { rig.Step(seconds * rig.timeScale); }); });
}

void Rig::Step(float seconds) {
  // Comes before the test of `seconds`, so that a rig with a time scale of 0 still gets its clip.
  // HasClip keeps Play from throwing here.
  if (!now_.clip && HasClip(clip)) Play(clip, loop);
  if (!now_.clip || seconds <= 0) return;
  beforeShare_ = std::max(0.f, beforeShare_ - seconds / kBlendSeconds);
  now_.time += seconds;

  const Clip& playing = *now_.clip;
  const uint32_t plays = plays_;
  // Each pass fires the events that are due and then wraps a loop, so a long frame may go round
  // several times. With a length of 0.6 and an event at 0.3, a step from 0.5 to 1.0 wraps to 0.4
  // and fires the event again.
  for (;;) {
    while (nextEvent_ < playing.events.size() && playing.events[nextEvent_].time <= now_.time + kRoundingSlack) {
      // The listener before may have disabled or doomed this rig.
      if (!IsLive() || IsDoomed()) return;
      // The index moves on before the listener runs, so that a Play inside it can set it back to 0
      // for the new clip.
      onEvent(playing.events[nextEvent_++].name);
      // The playhead now belongs to another playing, and `playing` must no longer touch it.
      if (plays != plays_) return;
    }
    if (now_.time < playing.length) return;
    // A loop without length would wrap here forever.
    if (!now_.loops || playing.length <= 0) break;
    now_.time -= playing.length;
    nextEvent_ = 0;
  }
  // Holding the time at the end keeps the last pose and lets HasEnded answer true.
  now_.time = playing.length;
}

void Rig::BindLayers() {
  pivotOfBone_.assign(Plan()->Bones().size(), Vec2{});
  if (!figure) return;
  for (const Sprite::Layer& layer : figure->Layers()) {
    const int bone = Plan()->FindBone(BoneNameOf(layer));
    const bool isFirstOfBone = std::ranges::count(boneOfLayer_, bone) == 0;
    const bool isMainLayer = layer.id == BoneNameOf(layer);
    // The first layer of a bone sets its pivot until the layer named exactly like the bone
    // replaces it. The count looks at earlier layers alone, as this one is pushed afterwards.
    if (bone != BodyPlan::kNoBone && (isFirstOfBone || isMainLayer)) pivotOfBone_[bone] = layer.pivot;
    boneOfLayer_.push_back(bone);
  }
}

// Each rig shows its loops from a point of its own, so that a squad does not breathe as one. A loop with
// events stays in step with them.
float Rig::ShownTime(const Playhead& playhead) const {
  const float length = playhead.clip->length;
  if (!playhead.loops || !playhead.clip->events.empty() || length <= 0) return playhead.time;
  // The same id gives the same shift every frame. With a length of 2 and a random value of 0.25,
  // time 1.8 shows as 0.3.
  return std::fmod(playhead.time + RandomSource(Id()).Value() * length, length);
}

void Rig::PoseBones(std::vector<PosedBone>& posed) {
  posed.clear();
  // Before the first step the figure already takes the first pose of its starting clip.
  const Playhead now = now_.clip ? now_ : Playhead{FindClip(clip), 0, loop};
  if (!now.clip) return;
  if (pivotOfBone_.empty()) BindLayers();

  const float time = ShownTime(now);
  const float timeBefore = beforeShare_ > 0 ? ShownTime(before_) : 0;
  for (const BodyPlan::Bone& bone : Plan()->Bones()) {
    const size_t index = posed.size();
    Pose pose = now.clip->keys[index].At(time);
    if (beforeShare_ > 0) pose = Mix(pose, before_.clip->keys[index].At(timeBefore), beforeShare_);

    const Vec2 pivot = pivotOfBone_[index];
    Affine local = Affine::From(pivot + pose.offset, pose.angle, pose.scale);
    // Turns and scales the bone about its pivot instead of the origin, so that the pivot itself
    // lands on `pivot + pose.offset`.
    local.origin -= local.Direction(pivot);
    // The parent is already in `posed`, because the plan lists parents first. Its transform and
    // alpha carry down to the child.
    const PosedBone parent = bone.parent == BodyPlan::kNoBone ? PosedBone{} : posed[bone.parent];
    posed.push_back({parent.transform * local, parent.alpha * pose.alpha});
  }
}

void Rig::Draw(Painter& painter, const Affine& toScreen) {
  if (!figure) return;
  auto& posed = PerRun<std::vector<PosedBone>>();
  PoseBones(posed);
  // Without a plan or a clip the sprite is drawn whole and unposed.
  if (posed.empty() || boneOfLayer_.empty()) return painter.DrawSprite(*figure, toScreen, color);

  for (size_t i = 0; i < boneOfLayer_.size(); ++i) {
    const PosedBone bone = boneOfLayer_[i] == BodyPlan::kNoBone ? PosedBone{} : posed[boneOfLayer_[i]];
    if (bone.alpha <= 0) continue;
    painter.DrawSprite(*figure->Layers()[i].sprite, toScreen * bone.transform, color.WithAlpha(color.a * bone.alpha));
  }
}

std::optional<Bounds> Rig::Extent() const {
  if (!figure) return Bounds{};
  // Room for a lunge or a leap.
  const Vec2 reach(std::max(figure->Size().x, figure->Size().y));
  // A box of 100 by 60 grows by 100 on each side.
  return Bounds{figure->Box().min - reach, figure->Box().max + reach};
}

void Rig::Check(Findings& findings) const {
  if (!figure && !plan) return;
  if (!Plan()) return findings.Add(Where(), fmt::format("{} names no body plan that exists", figure->Path()));
  findings.Require(HasClip(clip), Where(), fmt::format("{} has no clip '{}'", Plan()->Path(), clip));
  if (!figure) return;
  for (const Sprite::Layer& layer : figure->Layers()) {
    findings.Require(Plan()->FindBone(BoneNameOf(layer)) != BodyPlan::kNoBone, Where(),
                     fmt::format("{} has no bone for the layer '{}' of {}", Plan()->Path(), layer.id, figure->Path()));
  }
}
