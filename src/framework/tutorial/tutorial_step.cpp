/*
 * Takes a step from set-up to Next. Init binds it to its tutorial and fills in the words, and must
 * come before Show, which uses that tutorial for the shield and the delay.
 */
#include "framework/tutorial/tutorial_step.h"

#include "engine/words/words.h"
#include "framework/tutorial/tutorial_controller.h"

void TutorialMessage::Say(const std::string& mess) {
  if (!textMessage || mess.empty()) return;
  Words::Has(mess) ? textMessage->SetTerm(mess) : textMessage->SetText(mess);
}

void TutorialMessage::OnEnable() {
  After(Wait::EndOfFrame(), [this] {
    // Where the text shares this object, waking it again would bring us back here every frame.
    if (!textMessage || &textMessage->Owner() == &Owner()) return;
    textMessage->Owner().SetActive(false);
    textMessage->Owner().SetActive(true);
  });
}

void TutorialStep::Init(Tutorial& tutorial, int stepIndex) {
  controller = &tutorial;
  index = stepIndex;
  // Looked up before SetMessage, since Say does nothing without a message.
  if (!message) message = Owner().GetInChildren<TutorialMessage>();
  SetMessage();
}

void TutorialStep::Show() {
  controller->ActiveShield(true);
  controller->After(delayStartTime, [this] {
    // The tutorial may have moved on during the delay, and a step that is no longer current must
    // not appear.
    if (controller->curStepIndex != index) return;
    controller->ActiveShield(false);
    Owner().SetActive(true);
  });
}

void TutorialStepWithNext::OnCreate() {
  btnNext->onClick.Add(this, [this] { OnClickNext(); });
}

void TutorialStepWithNext::OnClickNext() { TutorialController::Instance().Next(); }
