#pragma once

#include <functional>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/signal.h"

ENUM(ConfigOrigin, Default, Cached, Remote);

struct ConfigResponse {
  ConfigOrigin origin = ConfigOrigin::Default;
};

// Tuning values from one JSON object at the build's address. The last good one is kept in the preferences.
// Every answer comes in a later frame, on the main loop.
namespace RemoteConfig {

// False when the build has no address. Nothing is ever requested then.
bool HasInternet();
// Both answer whether they succeeded. The first fails when the address is no web address; the server needs no
// account, so the second asks only that the first has succeeded.
void Initialize(std::function<void(bool)> onDone);
void SignInAnonymously(std::function<void(bool)> onDone);
bool IsSignedIn();

// Sends nothing about the player or the app. Falls back to the cache, and from there to no values at all.
void Fetch();
Signal<const ConfigResponse&>& OnFetchCompleted();

std::string Text();
// `fallback` when the key is absent or holds anything but an integer that an int can hold.
int GetInt(const std::string& key, int fallback);

}  // namespace RemoteConfig
