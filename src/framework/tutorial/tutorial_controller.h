#pragma once

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "framework/core/singleton.h"
#include "framework/tutorial/tutorial.h"

// Runs one tutorial at a time, and remembers which ones the player has completed.
class TutorialController : public Singleton<TutorialController> {
 public:
  static constexpr char prefKey[] = "tutorials";

  // False, with nothing changed, when another one runs or this one is done already or has no template.
  bool Begin(TutorialType type);
  // Moves on a step; after the last, completes the tutorial. The game calls it when the player has done
  // what was asked.
  void Next();
  void SetComplete(TutorialType type);
  // Ends the running tutorial without completing it, so that it can begin again.
  void DestroyTutorial();

  bool isActivating() const { return curTutorialType != TutorialType::NONE; }
  TutorialType CurrentType() const { return curTutorialType; }
  // The step that the running tutorial is at, or -1.
  int CurrentStep() const { return tutorialInstance ? tutorialInstance->curStepIndex : -1; }
  bool IsCompleted(TutorialType type) const;
  static bool IsTutRepeat(TutorialType type) { return type == TutorialType::AID_BOX; }

  void LoadAllTutorials();
  void Save() const;
  void ValidateData() {}
  void PauseUnits() {}
  void ResumeUnits() {}

  Signal<TutorialType> OnFinishTutorial;

 private:
  void OnCreate() override;
  void LoadCompleted();
  void DropInstance();

  Ref<Canvas> canvasScaler;
  std::string pathTemplates;
  std::vector<Ref<Tutorial>> templates;
  TutorialType curTutorialType = TutorialType::NONE;
  Ref<Tutorial> tutorialInstance;
  std::vector<TutorialType> completeTutorials;

  FIELDS(TutorialController, canvasScaler, pathTemplates, kInspectOnly, curTutorialType, tutorialInstance,
         completeTutorials)
};
