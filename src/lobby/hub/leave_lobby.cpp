/*
 * Tries the covered change of scene first; a standard exception from it is logged, and the scene
 * then loads uncovered.
 */
#include "lobby/hub/leave_lobby.h"

#include "engine/content/scenes.h"
#include "engine/core/log.h"
#include "framework/transition/my_transition.h"

void LeaveLobbyFor(const std::string& scene) {
  try {
    MyTransition::Instance().LoadScene(scene);
  } catch (const std::exception& error) {
    Log::Error("Loading {} without the cover: {}", scene, error.what());
    Scenes::LoadInBackground(scene);
  }
}
