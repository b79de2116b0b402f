#pragma once

#include <string>

#include "engine/draw/text.h"
#include "engine/ui/image.h"

// Fills over a fixed time, whatever the work behind it, and then loads the next scene without a cover.
class FakeLoadingBar : public Component {
 public:
  static constexpr char STR_PERCENT[] = "%";
  static constexpr char STR_LOADING[] = "STR_LOADING";

  // Does not wait for the bar.
  void LoadNextScene();
  virtual std::string GetProgressText(int percent) const;

  void Check(Findings& findings) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<Image> imgForeGround;
  Ref<Text> tmpProcessing;
  float timeLoading = 4;
  std::string sceneNameNext = "LobbyNew";
  // The least that it shows.
  float startFill = 0.15f;
  float timeRemain = 0;
  bool isProcess = false;

  FIELDS(FakeLoadingBar, imgForeGround, tmpProcessing, timeLoading, sceneNameNext, startFill, kInspectOnly, timeRemain,
         isProcess)
};

// With its label in the player's language.
class GameFakeLoading : public FakeLoadingBar {
 public:
  std::string GetProgressText(int percent) const override;
};
