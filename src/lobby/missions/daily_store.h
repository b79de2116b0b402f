#pragma once

// How missions lie in the preferences. Every key begins with the UTC date, so a new day starts from
// nothing without any reset.

#include <string>
#include <string_view>
#include <vector>

namespace MyLib::Module {

// The claims of the daily quests and of the milestones share one list.
inline constexpr const char* COLLECTED_REWARDS = "collectedreward";

// "12/18/2026"
std::string TodayText();

// The keys of what has been claimed, as a JSON array under one preference. A damaged one is logged and emptied.
class ClaimList {
 public:
  explicit ClaimList(const char* preference) : preference_(preference) {}

  bool Contains(std::string_view key) const;
  void Add(std::string key);
  // Today's stay: a run that crossed midnight may have made claims before the new day's first start.
  void DropPastDays();

 private:
  std::vector<std::string> Read() const;
  void Write(const std::vector<std::string>& keys) const;

  const char* preference_;
};

}  // namespace MyLib::Module
