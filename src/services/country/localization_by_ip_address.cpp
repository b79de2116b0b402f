/*
 * Finds the player's country by asking a web server and keeps the last readable answer for the
 * run. Both kinds of check go through Ask, and Read turns the reply into the two stored fields.
 * CountryCode can be called at any time, since it falls back on the device's language until a
 * reply has been read.
 */
#include "services/country/localization_by_ip_address.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/per_run.h"
#include "platform/web/web.h"

namespace {

Ref<LocalizationByIPAddress>& Known() { return PerRun<Ref<LocalizationByIPAddress>>(); }

void Ask(Component& asker, std::function<void(const Web::Response&)> onAnswer) {
  std::string server = Web::Config().countryLookupUrl;
  if (server.empty()) {
    // A missing address is reported as an error in the next frame, so callers handle it like a
    // failed request and are not called back from inside their own call.
    asker.After(Wait::NextFrame(), std::bind_front(onAnswer, Web::Response{.error = "no lookup address is set"}));
    return;
  }
  // An address with or without the final slash leads to the same "/json" path.
  if (server.ends_with('/')) server.pop_back();
  Web::Get(asker, server + "/json", std::move(onAnswer));
}

}  // namespace

LocalizationByIPAddress& LocalizationByIPAddress::Instance() {
  return Known() ? *Known() : Object::Create("LocalizationByIPAddress").Add<LocalizationByIPAddress>();
}

void LocalizationByIPAddress::OnCreate() {
  // A duplicate destroys its whole object, and the first instance stays registered.
  if (Known()) return Owner().Destroy();
  Known() = this;
  Owner().KeepAcrossScenes();
}

void LocalizationByIPAddress::CheckLocalization() {
  Ask(*this, [this](const Web::Response& response) {
    if (response.error.empty()) {
      Read(response.body);
    } else {
      Log::Info("error: {}", response.error);
    }
  });
}

void LocalizationByIPAddress::AsyncCheckLocalization(const Entity* owner,
                                                     std::function<void(std::optional<SystemLanguage>)> onDone) {
  Log::Info("Check localize");
  Ask(*this, [this, owner = Ref(owner), onDone = std::move(onDone)](const Web::Response& response) {
    bool readable = true;
    if (response.error.empty()) {
      Log::Info("res: {}", response.body);
      readable = Read(response.body);
    } else {
      Log::Info("Localize Error: {}", response.error);
    }
    // After a failed request readable is still true, so the caller gets the country known so far,
    // which is Unknown if no reply was ever read. The callback is skipped when the owner is gone
    // or was null.
    if (owner && onDone) onDone(readable ? std::optional(_country) : std::nullopt);
  });
}

std::string LocalizationByIPAddress::CountryCode() const {
  using namespace SystemLanguageExtensions;
  if (!_countryCode.empty()) return _countryCode;
  // Without a code from a reply, a device set to Vietnamese gives "VN".
  return ToCountryCode(_country == SystemLanguage::Unknown ? DeviceLanguage() : _country);
}

bool LocalizationByIPAddress::Read(const std::string& reply) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an object. A
  // missing key is added as null by the lookup below and so fails its string test.
  auto place = nlohmann::json::parse(reply, nullptr, false);
  if (!place.is_object() || !place["country"].is_string() || !place["countryCode"].is_string()) {
    Log::Warning("The country lookup's reply names no country.");
    return false;
  }
  // Both fields are written only after all checks, so a bad reply leaves the earlier pair intact.
  _countryCode = place["countryCode"].get<std::string>();
  _country = place["country"] == "Vietnam" ? SystemLanguage::Vietnamese : SystemLanguage::Unknown;
  return true;
}
