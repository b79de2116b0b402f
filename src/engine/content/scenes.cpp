/*
 * Brings scenes in between frames from two per-run sources: one direct request, where a later Load
 * replaces an earlier one, and a queue of background loads. AdvanceLoads serves the direct request
 * first, otherwise moves the front of the queue on by one step, and passes what comes out to
 * Activate. That clears the stage and adopts the new tree's children; given null, it leaves the
 * old scene as it is.
 */
#include "engine/content/scenes.h"

#include <deque>

#include "engine/content/builder.h"
#include "engine/content/documents.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace {

constexpr float kParsed = 0.5f;
constexpr float kBuilt = 0.9f;

struct SceneState {
  std::string active;
  std::string direct;
  std::deque<std::shared_ptr<SceneLoad>> background;
  Ref<Component> sceneHost, runHost;
};

const Node& SceneDocument(const std::string& name) {
  const Node* node = Documents::Find("Scenes/" + name);
  if (!node) throw ContentError({"Scenes"}, fmt::format("there is no scene '{}'", name));
  return *node;
}

void ClearScene() {
  for (const auto& top : Object::Stage().Children()) {
    // Destroy only marks and queues, so the list of children does not change under this loop;
    // RemoveDoomed takes them out afterwards.
    if (!top->IsPersistent()) top->Destroy();
  }
  Lifecycle::RemoveDoomed();
}

bool Activate(const std::string& name, std::unique_ptr<Object> scene) {
  if (!scene) return false;
  ClearScene();
  // What the leaving components made (a last effect, an empty stand-in for a singleton) is the old scene's too.
  ClearScene();

  Log::Info("Scene {}", name);
  // Name and clock are set before the adoption, because the new scene's first hooks run inside
  // AdoptChildrenOf and may ask for them.
  PerRun<SceneState>().active = name;
  Time::RestartSceneClock();
  Object::Stage().AdoptChildrenOf(*scene);
  return true;
}

}  // namespace

std::unique_ptr<Object> SceneLoad::Advance() {
  try {
    // Each call takes one step, so even a load with activation allowed needs three: progress goes
    // 0 to 0.5, 0.9, then 1.
    if (progress_ < kParsed) {
      SceneDocument(name_);
      progress_ = kParsed;
    } else if (progress_ < kBuilt) {
      built_ = BuildObject(SceneDocument(name_));
      progress_ = kBuilt;
    } else if (allowActivation_) {
      progress_ = 1;
      return std::move(built_);
    }
  } catch (const ContentError& error) {
    Errors::Report(nullptr, error.what());
    progress_ = 1;
  }
  return nullptr;
}

const std::string& Scenes::ActiveName() { return PerRun<SceneState>().active; }

void Scenes::Load(const std::string& name) { PerRun<SceneState>().direct = name; }

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(const std::string& name, bool allowActivation) {
  return PerRun<SceneState>().background.emplace_back(std::make_shared<SceneLoad>(name, allowActivation));
}

Component& Scenes::SceneHost() {
  auto& host = PerRun<SceneState>().sceneHost;
  // The host is an ordinary top object that leaves with its scene, so a later call finds the Ref
  // empty and makes another.
  if (!host) host = &Object::Create("SceneHost").Add<Component>();
  return *host;
}

Component& Scenes::RunHost() {
  auto& host = PerRun<SceneState>().runHost;
  if (!host) {
    host = &Object::Create("RunHost").Add<Component>();
    host->Owner().KeepAcrossScenes();
  }
  return *host;
}

bool Scenes::HasDirectLoad() { return !PerRun<SceneState>().direct.empty(); }

bool Scenes::AdvanceLoads() {
  auto& state = PerRun<SceneState>();
  if (HasDirectLoad()) {
    // Taken out before the build, so a scene that fails is not tried again every frame.
    const std::string name = std::exchange(state.direct, {});
    std::unique_ptr<Object> scene;
    Guarded(nullptr, [&] { scene = BuildObject(SceneDocument(name)); });
    return Activate(name, std::move(scene));
  }
  if (state.background.empty()) return false;
  const std::shared_ptr<SceneLoad> load = state.background.front();
  auto scene = load->Advance();
  // A load resting at 0.9 stays in front and holds back those queued behind it.
  if (load->IsDone()) state.background.pop_front();
  return Activate(load->Name(), std::move(scene));
}
