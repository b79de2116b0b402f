/*
 * Puts a map object's question or refusal into the alert and carries the answer back to it.
 * TakeMessageOf has to run first, as it finds the message on the object and gives it the unit that
 * the alert's buttons will call.
 */
#include "campaign/objects/activity_message.h"

#include "engine/content/findings.h"
#include "engine/words/words.h"
#include "framework/popups/alert_popup_ui.h"

namespace {

// Without an extend the text is shown as translated, and a "{0}" in it would stay.
std::string Phrase(const std::string& term, const std::string& extend) {
  const std::string text = Words::Translate(term);
  return extend.empty() ? text : Words::Format(text, extend);
}

}  // namespace

void IActivyMessage::TakeMessageOf(const Object& object) {
  _CampaignMessage = object.Get<ICampaignMessage>();
  if (_CampaignMessage) _CampaignMessage->Init(*this);
}

void ActivityMessage::OpenMess(const std::string& extend, bool allowCancel) {
  const std::string text = Phrase(_messScript, extend);
  if (allowCancel) {
    AlertPopupUI::Instance().Show(text, Answer(&IActivyMessage::Accept), Answer(&IActivyMessage::Deny));
  } else {
    AlertPopupUI::Instance().Show(text, Answer(&IActivyMessage::Accept));
  }
}

void ActivityMessage::OpenMess2(const std::string& extend) {
  AlertPopupUI::Instance().Show(Phrase(_messScript2, extend), Answer(&IActivyMessage::Deny));
}

Action ActivityMessage::Answer(void (IActivyMessage::*answer)()) const {
  // The alert outlives the map.
  return [unit = _unit, answer] {
    // If the unit is gone by the time of the answer, the button does nothing.
    if (unit) (*unit.*answer)();
  };
}

void ActivityMessage::Check(Findings& findings) const {
  // An empty term passes, since an object may need only one of the two.
  for (const std::string& term : {_messScript, _messScript2})
    findings.Require(term.empty() || Words::Has(term), Where(), fmt::format("there is no term '{}'", term));
}
