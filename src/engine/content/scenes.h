#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"

// A scene on its way in. Its progress rests at 0.9 once it is built, until activation is allowed.
class SceneLoad {
 public:
  SceneLoad(std::string name, bool allowActivation) : name_(std::move(name)), allowActivation_(allowActivation) {}

  const std::string& Name() const { return name_; }
  float Progress() const { return progress_; }
  // Also true of a load that failed, which is reported and leaves the old scene in place.
  bool IsDone() const { return progress_ == 1; }
  void AllowActivation() { allowActivation_ = true; }

  // For the loop. Does one frame's share of the work, and returns the scene once it may come in.
  std::unique_ptr<Object> Advance();

 private:
  std::string name_;
  bool allowActivation_;
  float progress_ = 0;
  std::unique_ptr<Object> built_;
};

// One scene is active at a time: the document Scenes/<name>, whose children become the top objects.
// Scenes change only between frames, so a load never pulls the floor from under its caller.
namespace Scenes {

const std::string& ActiveName();

// Replaces the active scene when this frame ends.
void Load(const std::string& name);
// Spreads the work over the next frames.
std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name, bool allowActivation = true);

// Owners for work that must outlive the component that began it: one lasts as long as the active scene,
// the other as long as the run.
Component& SceneHost();
Component& RunHost();

// For the loop. True when a new scene has come in.
bool AdvanceLoads();
bool HasDirectLoad();

}  // namespace Scenes
