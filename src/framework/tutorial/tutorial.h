#pragma once

#include <string>
#include <vector>

#include "framework/tutorial/tutorial_step.h"
#include "framework/tutorial/tutorial_type.h"

// A template of steps that is laid over the screens. Until a step shows, a shield blocks touches.
class Tutorial : public Component {
 public:
  void Begin();
  void Next();
  void Complete();
  void ShowCurrentStep();
  void ActiveShield(bool isOn) { bgShield->SetActive(isOn); }
  // Empty for an index outside the list.
  std::string GetMessage(int index) const;

  void Check(Findings& findings) const override;

  TutorialType type = TutorialType::NONE;
  CanvasScaleType canvasScale = CanvasScaleType::NONE;
  // Slows game time from the first step on.
  bool isScaleTime = false;
  float delayTimeStart = 1;
  int curStepIndex = 0;

 private:
  Ref<Object> bgShield;
  std::vector<Ref<TutorialStep>> steps;
  std::vector<std::string> messages;

  FIELDS(Tutorial, canvasScale, type, isScaleTime, delayTimeStart, bgShield, steps, kInspectOnly, curStepIndex)
};
