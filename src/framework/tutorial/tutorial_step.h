#pragma once

#include <string>

#include "engine/draw/text.h"
#include "engine/ui/button.h"

class Tutorial;

// The words of a step.
class TutorialMessage : public Component {
 public:
  // `mess` is a term, or else shown as written. An empty one leaves the designed text.
  void Say(const std::string& mess);

  Ref<Text> textMessage;
  float speed = 3;
  bool isAppearing = false;

 private:
  void OnEnable() override;

  FIELDS(TutorialMessage, textMessage, speed, isAppearing)
};

// One step. Its object is inactive until the step is shown.
class TutorialStep : public Component {
 public:
  virtual void Init(Tutorial& tutorial, int stepIndex);
  // Puts the shield up, and after `delayStartTime` trades it for the step.
  virtual void Show();
  virtual void Hide() { Owner().SetActive(false); }
  virtual void SetMessage() {}

 protected:
  void Say(const std::string& mess) const {
    if (message) message->Say(mess);
  }

  float delayStartTime = 0.05f;
  bool isPauseUnits = false;
  int index = 0;
  Ref<Tutorial> controller;
  Ref<TutorialMessage> message;

  FIELDS(TutorialStep, delayStartTime, isPauseUnits, message, kInspectOnly, index)
};

// The game moves it on when the player does what it asks.
class StepClick : public TutorialStep {
  void SetMessage() override { Say(mess); }

  std::string mess;

  FIELDS(StepClick, mess)
};

class TutorialStepWithNext : public TutorialStep {
 protected:
  void OnCreate() override;
  virtual void OnClickNext();

  Ref<Button> btnNext;

  FIELDS(TutorialStepWithNext, btnNext)
};

// The player reads it and presses Next.
class StepReading : public TutorialStepWithNext {
  void SetMessage() override { Say(mess); }

  std::string mess;

  FIELDS(StepReading, mess)
};
