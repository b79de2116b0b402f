/*
 * Remembers claims as a JSON list of dated keys in one preference. Each call reads the list
 * afresh, and a change writes the whole of it back, so separate ClaimLists on the same preference
 * agree.
 */
#include "lobby/missions/daily_store.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/utc_text.h"
#include "engine/store/prefs.h"

namespace MyLib::Module {

std::string TodayText() {
  constexpr const char* UTC_FORMAT = "{:%m/%d/%Y}";
  return UtcText(UTC_FORMAT);
}

// Whole keys are compared, so a claim from another day does not match.
bool ClaimList::Contains(std::string_view key) const { return std::ranges::count(Read(), key) > 0; }

void ClaimList::Add(std::string key) {
  std::vector<std::string> keys = Read();
  keys.push_back(std::move(key));
  Write(keys);
}

void ClaimList::DropPastDays() {
  std::vector<std::string> keys = Read();
  std::erase_if(keys, [today = TodayText()](const std::string& key) { return !key.starts_with(today); });
  Write(keys);
}

std::vector<std::string> ClaimList::Read() const {
  if (!Prefs::Has(preference_)) return {};
  // The fallback is not valid JSON, so a preference that yields no text is treated as damaged.
  const std::string text = Prefs::GetString(preference_, "not a text");
  if (text.empty()) return {};

  // Without exceptions, bad text gives a discarded value, which is no array and falls through to
  // the repair below.
  const auto list = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (list.is_array() && std::ranges::all_of(list, &nlohmann::json::is_string)) {
    return list.get<std::vector<std::string>>();
  }
  Log::Warning("The claims under \"{}\" are damaged, and read as none", preference_);
  // The lobby asks every second, and once in the log is enough.
  Write({});
  return {};
}

void ClaimList::Write(const std::vector<std::string>& keys) const {
  Prefs::SetString(preference_, keys.empty() ? "" : nlohmann::json(keys).dump());
}

}  // namespace MyLib::Module
