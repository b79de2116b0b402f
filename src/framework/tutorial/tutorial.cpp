/*
 * Begin raises the shield and shows the first step after a delay; Next moves on, and past the last
 * step Complete reports to the TutorialController.
 */
#include "framework/tutorial/tutorial.h"

#include "engine/content/findings.h"
#include "framework/tutorial/tutorial_controller.h"

void Tutorial::Begin() {
  ActiveShield(true);
  curStepIndex = 0;
  Owner().SetActive(true);
  After(delayTimeStart, [this] { ShowCurrentStep(); });
}

void Tutorial::Next() {
  // With three steps, a call at index 2 completes the tutorial.
  if (curStepIndex + 1 >= std::ssize(steps)) return Complete();
  ++curStepIndex;
  ShowCurrentStep();
}

void Tutorial::Complete() {
  Owner().SetActive(false);
  // Comes last, because the controller destroys this tutorial's object in the call.
  TutorialController::Instance().SetComplete(type);
}

void Tutorial::ShowCurrentStep() {
  ActiveShield(false);
  for (int index = 0; index < std::ssize(steps); ++index) {
    if (index == curStepIndex) {
      // Init runs before Show whenever the step is shown, even again.
      steps[index]->Init(*this, index);
      steps[index]->Show();
    } else {
      steps[index]->Hide();
    }
  }
}

std::string Tutorial::GetMessage(int index) const {
  return index >= 0 && index < std::ssize(messages) ? messages[index] : "";
}

void Tutorial::Check(Findings& findings) const {
  // A tutorial of type NONE passes without either.
  findings.Require(type == TutorialType::NONE || (bgShield && !steps.empty()), Where(),
                   "a tutorial needs a bgShield and steps");
}
