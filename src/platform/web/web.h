#pragma once

#include <chrono>
#include <functional>
#include <string>

class Component;

// Requests to the two servers that a build may be given.
namespace Web {

struct Settings {
  // They start as the build's settings. An empty one switches its service off.
  std::string remoteConfigUrl;
  std::string countryLookupUrl;
  std::chrono::milliseconds timeout{10'000};
};

Settings& Config();

struct Response {
  std::string body;
  // Empty on success. A status outside 200 to 299 is an error too.
  std::string error;
};

// Fetches on a thread of its own and answers in a later frame, on the main loop. The request is one of the
// owner's routines: when that ends it is abandoned at once, unanswered.
void Get(Component& owner, std::string url, std::function<void(const Response&)> onDone);

}  // namespace Web
