/*
 * Builds saved keys for chapters, map objects and chests, draws a weighted group, describes
 * rewards and paces interstitial ads. The current mode comes from DynamicValue. Two pieces of
 * state live in PerRun: the keys already built for map objects, and the timer between ads.
 */
#include "data/util/game_extentions.h"

#include <map>
#include <unordered_map>

#include "data/config/dynamic_value.h"
#include "data/game_data.h"
#include "engine/core/random.h"
#include "engine/words/words.h"
#include "framework/util/clock_timer.h"
#include "services/ads/ad_mediation.h"
#include "services/remote/game_rc.h"

namespace GameExtentions {
namespace {

// Keeps the built keys so that GetChallengeCampaignUnitId can return a reference; an unordered_map
// does not move its values as it grows.
struct ObjectKeys {
  std::map<ChapterMode, std::unordered_map<std::string, std::string>> byMode;
};

// The interval is fixed at first use, and the first one counts from launch.
struct InterstitialPacing {
  static constexpr int kFallbackSeconds = 60;

  int remoteSeconds = GameRC::Instance().AdsInterInterval;
  ClockTimer clockTimer{0, static_cast<float>(remoteSeconds > 0 ? remoteSeconds : kFallbackSeconds)};
};

}  // namespace

int GetChallengeChapterId(int chapterId) { return ChapterModeKey(chapterId, DynamicValue::Get().curChapterMode); }

const std::string& GetChallengeCampaignUnitId(const std::string& campaignUnitId) {
  const ChapterMode mode = DynamicValue::Get().curChapterMode;
  std::string& key = PerRun<ObjectKeys>().byMode[mode][campaignUnitId];
  // Outside Easy to Hell the caller gets the entry as it was created, an empty string, and the
  // error is logged on every call.
  if (mode < ChapterMode::Easy || mode > ChapterMode::Hell) {
    Log::Error("Campaign unit id : Error");
  } else if (key.empty()) {
    key = campaignUnitId + ToString(mode);
  }
  return key;
}

std::string ToKeyChapterReward(int chapterId, int indexRewardBox) {
  return fmt::format("{}{}{}", chapterId, BOCampaignProgress::STR_MidLine, indexRewardBox);
}

const GroupCard& Roll(const std::vector<GroupCard>& groups) {
  int total = 0;
  for (const GroupCard& group : groups) total += group.point;
  if (total > 0) {
    const int draw = Random::Range(0, total);
    // Weights 50, 30 and 20 make 100. A draw of 35 fails against 50, the total left after the
    // first group, and passes against 20, so the second group wins with draws from 20 to 49.
    for (const GroupCard& group : groups) {
      total -= group.point;
      if (draw >= total) return group;
    }
  }
  // Reached when the weights do not add up to more than zero. With no groups at all, at() throws.
  Log::Error("Gacha roll error");
  return groups.at(0);
}

std::string ToStringArray(std::span<const ConsumableBoxData> boxes) {
  std::string text;
  for (const ConsumableBoxData& box : boxes) text += fmt::format("{}x{},", box.quantity, ToString(box.consumable));
  return text;
}

std::string ToLocalized(std::string_view term) { return Words::Translate(term); }

AnyBox GetBoxData(const MarketItemData& marketItemData) {
  if (marketItemData.currencyBox.quantity != 0) return marketItemData.currencyBox;
  return marketItemData.cardBox;
}

void ScaleUI(Object& transform, float x, float y) { transform.localScale *= Vec3(x, y, 1); }
void TranslatePositionUI(Object& transform, float x, float y) { transform.localPosition += Vec3(x, y, 0); }

void ShowInterAds() {
  ClockTimer& timer = PerRun<InterstitialPacing>().clockTimer;
  if (GameData::UserData().BOProfile.GetCurrentLevel() < GameRC::Instance().AdsInterUserLevelShow) return;
  if (!timer.IsWaitEnough()) return;
  // The wait restarts with the request, whether or not an ad then appears.
  timer.SetTimeCurrent();
  AdMediation::ShowInterstitial();
}

}  // namespace GameExtentions
