#include "engine/core/errors.h"

#include <set>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace {

// An update that throws does so every frame; the record and the log must not grow with it.
constexpr size_t kMaxRecorded = 200;

struct ErrorRecord {
  std::vector<std::string> caught;
  std::set<std::string> logged;
};

}  // namespace

void Errors::Report(const Entity* culprit, std::string_view what) {
  auto& [caught, logged] = PerRun<ErrorRecord>();
  std::string line = culprit ? fmt::format("{}: {}", culprit->Label(), what) : std::string(what);
  if (logged.size() == kMaxRecorded) logged.clear();
  if (logged.insert(line).second) Log::Write(Log::Level::Error, line);
  if (caught.size() == kMaxRecorded) caught.pop_back();
  caught.push_back(std::move(line));
}

const std::vector<std::string>& Errors::Caught() { return PerRun<ErrorRecord>().caught; }

std::vector<std::string> Errors::Take() { return std::exchange(PerRun<ErrorRecord>().caught, {}); }
