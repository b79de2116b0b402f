/*
 * OnStart sets up a countdown, and OnUpdate runs it down, draws the elapsed share and asks for the
 * next scene once it is spent. isProcess guards that request: LoadNextScene clears it, so the bar
 * does not start a second load.
 */
#include "framework/transition/fake_loading_bar.h"

#include "engine/content/documents.h"
#include "engine/content/findings.h"
#include "engine/content/scenes.h"
#include "engine/core/time.h"
#include "engine/words/words.h"

void FakeLoadingBar::OnStart() {
  timeRemain = timeLoading;
  imgForeGround->SetFill(startFill);
  isProcess = true;
}

void FakeLoadingBar::OnUpdate() {
  if (!isProcess) return;
  // Tested before the subtraction, so a full bar is drawn for one update before the load. A
  // timeLoading of zero also leaves here, before the division.
  if (timeRemain <= 0) {
    isProcess = false;
    Scenes::LoadInBackground(sceneNameNext);
    return;
  }
  timeRemain -= Time::Delta();
  // With 4 seconds and a startFill of 0.15, the bar stands still for 0.6 seconds, and reads 25
  // after one second.
  const float fill = Clamp01(std::max((timeLoading - timeRemain) / timeLoading, startFill));
  imgForeGround->SetFill(fill);
  tmpProcessing->SetText(GetProgressText(RoundToInt(fill / 0.01f)));
}

void FakeLoadingBar::LoadNextScene() {
  isProcess = false;
  Scenes::Load(sceneNameNext);
}

void FakeLoadingBar::Check(Findings& findings) const {
  findings.Require(Documents::Find("Scenes/" + sceneNameNext), Where(),
                   fmt::format("there is no scene '{}'", sceneNameNext));
}

std::string FakeLoadingBar::GetProgressText(int percent) const {
  return fmt::format("{}{}{}", STR_LOADING, percent, STR_PERCENT);
}

std::string GameFakeLoading::GetProgressText(int percent) const {
  return fmt::format("{}{}{}", Words::Translate(STR_LOADING), percent, STR_PERCENT);
}
