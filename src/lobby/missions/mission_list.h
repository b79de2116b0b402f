/*
 * Loads the mission assets of a folder once and finds them by id. The result is kept for the life
 * of the list even when it is empty, so the warning about a missing table is logged once per list.
 */
#pragma once

#include <algorithm>
#include <optional>

#include "engine/content/assets.h"
#include "engine/core/log.h"

namespace MyLib::Module {

inline constexpr const char* PathStoreQuestData = "Data/ScripableObject/DailyQuest";
inline constexpr const char* PathStoreAchievementData = "Data/ScripableObject/Achievement";
inline constexpr const char* PathStoreDailyProgressData = "Data/ScripableObject/DailyProgress";

// The assets of one folder, loaded at first use.
template <class T>
class MissionList {
 public:
  explicit MissionList(const char* folder) : folder_(folder) {}

  const std::vector<const T*>& All() const {
    if (all_) return *all_;
    all_ = Assets::LoadAll<T>(folder_);
    if (all_->empty()) Log::Warning("The table {} is missing", folder_);
    return *all_;
  }

  // The first with that id, or null.
  const T* Find(int64_t id) const {
    // A linear search in load order: if two assets have id 7, the later one is never returned.
    const auto found = std::ranges::find(All(), id, &T::id);
    return found == All().end() ? nullptr : *found;
  }

 private:
  // The text is not copied, so it must outlive the list.
  const char* folder_;
  mutable std::optional<std::vector<const T*>> all_;
};

}  // namespace MyLib::Module
