/*
 * Carries one run from opening the log and prefs to the last commit. Frame takes in input, runs
 * starts, fixed steps and updates, lays out the canvases and draws, and only then removes doomed
 * objects and advances scene loads. Quit takes the objects down in two passes before it saves.
 */
#include "engine/engine.h"

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/animation/tween.h"
#include "engine/audio/speaker.h"
#include "engine/content/scenes.h"
#include "engine/core/lifecycle.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/draw/particles.h"
#include "engine/engine_types.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/trigger.h"
#include "engine/store/data_folder.h"
#include "engine/store/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

// Clears whatever is left from before. As a member, the scope ends after the body of ~Engine, so
// Quit still has the run's state to work with.
Engine::RunScope::RunScope() { Run::End(); }
Engine::RunScope::~RunScope() { Run::End(); }

Engine::Engine(RunOptions options) {
  // First, so that a second copy of the game leaves the running one's log alone.
  ClaimDataFolder(options.dataDir);
  Log::Open(options.dataDir + "/game.log", options.echoLogFrom);
  Prefs::Open(options.dataDir);
  Random::Source() = RandomSource(options.seed);
  Time::SetUtc(options.now);
  // This moves the options away, so whatever reads them has to come before it.
  App::SetOptions(std::move(options));
  AddEngineTypes(Types::Get());
}

Engine::~Engine() { Quit(); }

void Engine::Frame(double realSeconds, const Action& draw) {
  Time::BeginFrame(realSeconds);
  Input::BeginFrame();
  Guarded(nullptr, Ui::DispatchPointer);

  Lifecycle::RunStarts();
  while (Time::TakeFixedStep()) {
    Lifecycle::RunFixedUpdates();
    Trigger::StepAll();
  }
  Lifecycle::RunUpdates();
  Routines::ResumeDue();
  Tweens::Step();
  Animator::StepAll();
  Rig::StepAll();

  Particles::AdvanceAll();

  NavAgent::StepAll();
  Lifecycle::RunLateUpdates();
  // After the late updates, so that drawing sees the changes they made.
  Canvas::LayOutAll();

  if (draw) draw();
  Routines::ResumeAtEndOfFrame();
  Lifecycle::RemoveDoomed();
  AdvanceScenes();
  App::OnFrameEnd()();
}

void Engine::LoadScene(const std::string& name) {
  Scenes::Load(name);
  AdvanceScenes();
}

void Engine::AdvanceScenes() {
  // A scene that sends the player on as it starts is never shown.
  while (Scenes::AdvanceLoads()) {
    // Laid out before the starts, so that they find the canvases in place, and again after them
    // for what they changed.
    Canvas::LayOutAll();
    Lifecycle::RunStarts();
    Canvas::LayOutAll();
    // Without a direct load the loop ends after one scene, and any other load waits for the next
    // call.
    if (!Scenes::HasDirectLoad()) return;
  }
}

void Engine::Suspend() {
  App::OnSuspend()();
  Prefs::Commit();
}

void Engine::SetShown(bool shown) {
  // A repeated call with the same value changes nothing.
  if (std::exchange(isShown_, shown) == shown) return;
  Time::SetOutOfSight(!shown);
  Speaker::Get().SetPaused(!shown);
}

bool Engine::Quit() {
  // Set before the work begins, so a later call, such as the destructor's, does nothing and
  // returns true.
  if (std::exchange(hasQuit_, true)) return true;
  // The scene goes first: what its components hand over as they leave is then saved with the rest.
  for (const bool persistent : {false, true}) {
    // The scene's objects are gone by now, but the persistent ones are still there while the
    // handlers run.
    if (persistent) App::OnSuspend()();
    for (const auto& top : Object::Stage().Children()) {
      if (persistent || !top->IsPersistent()) top->Destroy();
    }
    Lifecycle::RemoveDoomed();
  }
  return Prefs::Commit() == Prefs::Fault::None;
}
