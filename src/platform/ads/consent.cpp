/*
 * Follows the consent flow of update, form and answer, with the status kept per run and an
 * acceptance kept in the preferences. Update must succeed before a form counts as available.
 * Outcomes go back through Answer, so a callback does not run inside the call it was given to, and
 * may run off the main loop.
 */
#include "platform/ads/consent.h"

#include "engine/core/per_run.h"
#include "engine/store/prefs.h"
#include "platform/ads/ad_screens.h"

namespace Consent {
namespace {

constexpr char kAcceptedKey[] = "ads_consent";

struct Module {
  Request request;
  ConsentStatus status = ConsentStatus::Unknown;
};

Module& State() { return PerRun<Module>(); }

void Answer(Callback callback, AdError error) {
  SendAdAnswer(std::bind_front(std::move(callback), std::move(error)), true);
}

}  // namespace

void Update(Request request, Callback onUpdated) {
  State().request = std::move(request);
  const AdError& error = AdFaults::Get().consentUpdate;
  // A failed update leaves the status as it was. A stored acceptance gives Obtained, and anything
  // else Required, which is how a decline leads to being asked again.
  if (!error) State().status = Prefs::GetInt(kAcceptedKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
  Answer(std::move(onUpdated), error);
}

const Request& LastRequest() { return State().request; }
ConsentStatus Status() { return State().status; }
bool IsFormAvailable() { return Status() != ConsentStatus::Unknown && !AdFaults::Get().noForm; }

void LoadForm(std::function<void(std::optional<Form>, AdError)> onLoaded) {
  const AdError& error = AdFaults::Get().formLoad;
  // The callback gets either a form or an error, not both: the form is bound first, and Answer
  // adds the error.
  Answer(std::bind_front(std::move(onLoaded), error ? std::nullopt : std::optional(Form{})), error);
}

void Form::Show(Callback onDismissed) const {
  // With a fault set, the form is not opened and the status stays the same.
  if (const AdError& error = AdFaults::Get().formShow) return Answer(std::move(onDismissed), error);
  ConsentScreen::Open([onDismissed = std::move(onDismissed)](bool accepted) {
    // A decline changes nothing, and is still answered without an error: the callback must read
    // Status to learn the choice.
    if (accepted) {
      State().status = ConsentStatus::Obtained;
      Prefs::SetInt(kAcceptedKey, 1);
    }
    Answer(onDismissed, std::nullopt);
  });
}

}  // namespace Consent
