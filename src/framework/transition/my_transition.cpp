/*
 * LoadScene raises the cover and starts a routine that waits out the minimum time, loads the
 * scene, lets it in and lowers the cover later. The animator is optional; without it the timing is
 * the same.
 */
#include "framework/transition/my_transition.h"

#include "engine/content/scenes.h"
#include "engine/core/time.h"

void MyTransition::OnCreate() {
  PersistAsOnlyInstance();
  EnableTransition(false);
}

void MyTransition::EnableTransition(bool isEnable) {
  for (const auto& cover : goHide) cover->SetActive(isEnable);
}

void MyTransition::LoadScene(const std::string& sceneName) {
  timeStartLoad = Time::Now();
  EnableTransition(true);
  StartRoutine(Transition(sceneName));
}

// Taken by value, because the routine runs on after the caller's string may be gone.
Routine MyTransition::Transition(std::string sceneName) {
  constexpr float kFarEnough = 0.8f;
  co_await Wait::NextFrame();
  if (animator) animator->SetTrigger(STR_START);
  while (timeStartLoad + timeMinLoad > Time::Now()) co_await Wait::NextFrame();
  const float began = timeStartLoad;

  // The scene waits for AllowActivation, so the loop settles for a progress of 0.8 instead of
  // completion.
  const auto load = Scenes::LoadInBackground(sceneName, false);
  while (load->Progress() < kFarEnough && !load->IsDone()) co_await Wait::NextFrame();
  if (animator) animator->SetTrigger(STR_END);
  load->AllowActivation();

  co_await Wait::Seconds(1.5f * timeMinLoad);
  // A change that has begun since then needs the cover for itself.
  if (timeStartLoad == began) EnableTransition(false);
}
