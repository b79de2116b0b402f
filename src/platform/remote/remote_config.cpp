/*
 * Keeps a flat set of JSON values for the run and refreshes it from a web address. Fetch ends in
 * OnResponse or FallBack: a good reply replaces the values and goes into the preferences, anything
 * else takes up the cached text, and both raise onFetchCompleted with the origin. Initialize and
 * SignInAnonymously only set flags; signing in fails until Initialize has succeeded, but Fetch
 * looks at neither flag.
 */
#include "platform/remote/remote_config.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/content/scenes.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/store/prefs.h"
#include "platform/web/web.h"

namespace RemoteConfig {
namespace {

constexpr char kCacheKey[] = "remote_config";

struct Service {
  bool initialized = false;
  bool signedIn = false;
  nlohmann::json values = nlohmann::json::object();
  Signal<const ConfigResponse&> onFetchCompleted;
};

Service& State() { return PerRun<Service>(); }

void Answer(std::function<void(bool)> onDone, bool succeeded) {
  Scenes::RunHost().After(Wait::NextFrame(), std::bind_front(std::move(onDone), succeeded));
}

// Takes the text as the configuration if it is a JSON object.
bool Adopt(const std::string& text) {
  // With exceptions off, malformed text parses to a discarded value, which is not an object. The
  // check comes before the clear, so refused text leaves the current values as they were.
  auto values = nlohmann::json::parse(text, nullptr, false);
  if (!values.is_object()) return false;
  // Only plain values are ever read, and printing deep nesting would overflow the stack.
  State().values.clear();
  for (const auto& [key, value] : values.items()) {
    // From {"a": 1, "b": {"c": 2}} only "a" is kept.
    if (value.is_primitive()) State().values[key] = value;
  }
  return true;
}

void FallBack() {
  State().onFetchCompleted({Adopt(Prefs::GetString(kCacheKey)) ? ConfigOrigin::Cached : ConfigOrigin::Default});
}

void OnResponse(const Web::Response& response) {
  if (response.error.empty() && Adopt(response.body)) {
    // Caches the filtered values rather than the reply itself, so nested parts do not reach the
    // preferences.
    Prefs::SetString(kCacheKey, Text());
    State().onFetchCompleted({ConfigOrigin::Remote});
    return;
  }
  Log::Warning("No remote values: {}", response.error.empty() ? "the reply is no JSON object" : response.error);
  FallBack();
}

}  // namespace

bool HasInternet() { return !Web::Config().remoteConfigUrl.empty(); }

void Initialize(std::function<void(bool)> onDone) {
  const std::string& url = Web::Config().remoteConfigUrl;
  State().initialized = url.starts_with("http://") || url.starts_with("https://");
  if (!State().initialized) Log::Error("The address for remote values must begin with http:// or https://: {}", url);
  Answer(std::move(onDone), State().initialized);
}

void SignInAnonymously(std::function<void(bool)> onDone) {
  State().signedIn = State().initialized;
  Answer(std::move(onDone), State().signedIn);
}

bool IsSignedIn() { return State().signedIn; }

void Fetch() {
  if (HasInternet()) {
    Web::Get(Scenes::RunHost(), Web::Config().remoteConfigUrl, &OnResponse);
  } else {
    Scenes::RunHost().After(Wait::NextFrame(), &FallBack);
  }
}

Signal<const ConfigResponse&>& OnFetchCompleted() { return State().onFetchCompleted; }

std::string Text() { return State().values.dump(); }

int GetInt(const std::string& key, int fallback) {
  const auto found = State().values.find(key);
  // A number written as 5.0 is a float in JSON and gives the fallback too.
  if (found == State().values.end() || !found->is_number_integer()) return fallback;
  // A double holds both int limits exactly, so the range is tested before the cast: 3000000000 is
  // above INT_MAX and gives the fallback.
  const auto number = found->get<double>();
  return number < INT_MIN || number > INT_MAX ? fallback : static_cast<int>(number);
}

}  // namespace RemoteConfig
