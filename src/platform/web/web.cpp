/*
 * Performs HTTP GETs with libcurl, each on its own thread. Get starts a routine on the owner; the
 * routine holds a Transfer and looks at it once a frame until done_ hands the response from the
 * worker to the main loop. When the routine ends early, destroying its Transfer stops and joins
 * the thread.
 */
#include "platform/web/web.h"

#include <curl/curl.h>

#include <atomic>
#include <thread>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace Web {
namespace {

constexpr size_t kMaxBodyBytes = 256 * 1024;
constexpr int kLongestPollMs = 1000;

struct BuildSettings : Settings {
  // The timeout is not listed, so it keeps its default of ten seconds.
  BuildSettings() : Settings{MISTMARCH_REMOTE_CONFIG_URL, MISTMARCH_COUNTRY_LOOKUP_URL} {}
};

// One GET. Its thread touches nothing outside this object.
class Transfer {
 public:
  Transfer(const std::string& url, std::chrono::milliseconds timeout) {
    if (!easy_ || !multi_) throw std::runtime_error("Cannot start a web request");
    CURL* easy = easy_.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise abandoning a request would wait for its name lookup.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response_.body);
    // Started last, because the thread uses the handles and the options set above.
    thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
  }

  // Null until the request has ended.
  const Response* Answer() const { return done_ ? &response_ : nullptr; }

 private:
  static size_t Append(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // This return value makes libcurl end the transfer with an error, so a body above 262144 bytes
    // fails instead of passing as a shortened success.
    if (body.size() + count > kMaxBodyBytes) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
  }

  void Run(std::stop_token stop) {
    CURLM* multi = multi_.get();
    // Breaks the poll below when a stop is requested; without it, abandoning a request could wait
    // up to a second for the poll to time out.
    const std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
    curl_multi_add_handle(multi, easy_.get());
    int running = 0;
    while (curl_multi_perform(multi, &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
      curl_multi_poll(multi, nullptr, 0, kLongestPollMs, nullptr);
    }
    int waiting = 0;
    const CURLMsg* ending = curl_multi_info_read(multi, &waiting);
    // No message means that the loop was left before the transfer ended. It counts as aborted, so
    // a partial body always comes with an error.
    Conclude(ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK);
    curl_multi_remove_handle(multi, easy_.get());
    // Set after the last write to response_, since the main loop reads that without a lock once it
    // sees the flag.
    done_ = true;
  }

  void Conclude(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    if (code != CURLE_OK) {
      response_.error = curl_easy_strerror(code);
    } else if (status / 100 != 2) {
      response_.error = fmt::format("HTTP {}", status);
    }
  }

  std::unique_ptr<CURL, void (*)(CURL*)> easy_{curl_easy_init(), &curl_easy_cleanup};
  std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_{curl_multi_init(), &curl_multi_cleanup};
  Response response_;
  std::atomic<bool> done_ = false;
  // Last, so that it has stopped before the rest goes.
  std::jthread thread_;
};

// Both parameters are taken by value, because the routine goes on after Get has returned and
// references could dangle.
Routine Fetch(std::string url, std::function<void(const Response&)> onDone) {
  const Transfer transfer(url, Config().timeout);
  do {
    co_await Wait::NextFrame();
  } while (!transfer.Answer());
  // The response belongs to the Transfer, so the reference is good only during this call.
  onDone(*transfer.Answer());
}

}  // namespace

Settings& Config() { return PerRun<BuildSettings>(); }

void Get(Component& owner, std::string url, std::function<void(const Response&)> onDone) {
  owner.StartRoutine(Fetch(std::move(url), std::move(onDone)));
}

}  // namespace Web
