#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "platform/ads/ad_faults.h"

ENUM(ConsentStatus, Unknown, Required, Obtained);

// Whether the player allows ads. "Accept" is remembered; after "Decline" the next start asks again.
// Call it on the main loop. Its answers may come on any thread.
namespace Consent {

struct Request {
  bool debugGeography = false;
  std::vector<std::string> testDeviceIds;
  bool underAgeOfConsent = false;
};

using Callback = std::function<void(AdError)>;

// A loaded form. On screen it outlives scenes, and time goes on behind it.
struct Form {
  void Show(Callback onDismissed) const;
};

void Update(Request request, Callback onUpdated);
const Request& LastRequest();
// Unknown until an update has succeeded.
ConsentStatus Status();
bool IsFormAvailable();
void LoadForm(std::function<void(std::optional<Form>, AdError)> onLoaded);

}  // namespace Consent
