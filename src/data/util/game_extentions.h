#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/cards/box_gacha_data.h"
#include "data/rewards/boxes.h"
#include "engine/core/object.h"

struct MarketItemData;

// Small helpers for the game's data. The battle adds its own to the namespace.
namespace GameExtentions {

// The saved keys of a chapter and of a map object in the current mode: 1202, "campaign-7Hell".
int GetChallengeChapterId(int chapterId);
const std::string& GetChallengeCampaignUnitId(const std::string& campaignUnitId);
// The saved key of a chest: "1202-0".
std::string ToKeyChapterReward(int chapterId, int indexRewardBox);

// Draws one of the groups by weight. There must be at least one.
const GroupCard& Roll(const std::vector<GroupCard>& groups);

// "5xGOLD,10xGEM,"
std::string ToStringArray(std::span<const ConsumableBoxData> boxes);
std::string ToLocalized(std::string_view term);
// What the offer sells.
AnyBox GetBoxData(const MarketItemData& marketItemData);

void ScaleUI(Object& transform, float x, float y);
void TranslatePositionUI(Object& transform, float x, float y);

// Asks for an interstitial, if the player's level is high enough and the last one is long enough ago.
void ShowInterAds();

}  // namespace GameExtentions
