/*
 * Keeps the campaign save: the next chapter of each mode, the map objects collected, the chapter
 * counts with their chests, and the wins still to be credited. Methods without a mode build their
 * keys through GetChallengeChapterId or GetChallengeCampaignUnitId, so the same arguments reach
 * other entries once another mode is selected. SetPassChapter and the two chapter tests are given
 * a mode and use it to pick a next-chapter field from kNextChapter.
 */
#include "data/records/campaign_progress.h"

#include "data/config/dynamic_value.h"
#include "data/config/game_config.h"
#include "data/formulas/capped.h"
#include "data/game_data.h"
#include "data/util/game_extentions.h"
#include "framework/events/event_dispatcher.h"
#include "framework/util/extentions.h"

using namespace GameExtentions;

namespace {

// By ChapterMode.
constexpr int CampaignProgress::*kNextChapter[] = {
    &CampaignProgress::currChapterEasy, &CampaignProgress::currChapterNormal, &CampaignProgress::currChapterHard,
    &CampaignProgress::currChapterHell};

// Relies on the enum running Easy, Normal, Hard, Hell, the order in which kNextChapter is laid
// out.
bool IsChallenge(ChapterMode mode) { return mode >= ChapterMode::Normal && mode <= ChapterMode::Hell; }
// Counts and chest flags share _dictChapterProgress, so the forms of ProgressKey and ChestKey must
// never coincide.
std::string ProgressKey(int chapterId) { return Extentions::ToDictionaryKey(GetChallengeChapterId(chapterId)); }
std::string ChestKey(int chapterId, int index) { return ToKeyChapterReward(GetChallengeChapterId(chapterId), index); }

}  // namespace

CampaignProgress::CampaignProgress() : currChapterEasy(GameConfig::Instance().StartChapterEasy) {}

void BOCampaignProgress::OnFirstLoad() { DynamicValue::Get().SelectedChapterId = CurrChapterEasy(); }

void BOCampaignProgress::SetPassChapter(int passChapter, ChapterMode chapterMode) {
  EventDispatcherExtension::PostEvent(EventID::CAMPAIGN_PASS_CHAPTER);
  // Any other value would index outside kNextChapter.
  if (chapterMode != ChapterMode::Easy && !IsChallenge(chapterMode)) return;
  int& next = _userData.*kNextChapter[static_cast<int>(chapterMode)];
  // The field never goes down: at 5, passing chapter 5 makes it 6, while replaying chapter 3
  // leaves it at 5.
  if (passChapter >= next) Set(next, passChapter + 1);
}

bool BOCampaignProgress::IsCollectedObjectInMap(const std::string& campaignUnitId, int& progress) const {
  progress = _userData._dictActiveObject.Get(GetChallengeCampaignUnitId(campaignUnitId));
  return progress == 1;
}

bool BOCampaignProgress::IsCollectedObjectInMap(const std::string& campaignUnitId) const {
  int progress = 0;
  return IsCollectedObjectInMap(campaignUnitId, progress);
}

void BOCampaignProgress::CollectObjectInMap(int chapterId, const std::string& campaignUnitId,
                                            bool isUpChapterProgress) {
  Set(_userData._dictActiveObject[GetChallengeCampaignUnitId(campaignUnitId)], 1);
  if (!isUpChapterProgress) return;
  // The count rises on every call with the flag set, even if the object was already collected, so
  // call this once for each object.
  int& progress = _userData._dictChapterProgress[ProgressKey(chapterId)];
  progress = CappedSum(progress, 1);
}

int BOCampaignProgress::GetChapterProgress(int chapterId) const {
  return _userData._dictChapterProgress.Get(ProgressKey(chapterId));
}

void BOCampaignProgress::AddPendingWin(int chapterId, const std::string& campaignUnitId) {
  // One entry for each unit key: a later win with the same key replaces the chapter.
  Set(_userData._dictPendingWin[GetChallengeCampaignUnitId(campaignUnitId)], chapterId);
}

bool BOCampaignProgress::IsPendingWin(int chapterId, const std::string& campaignUnitId) const {
  const int* chapter = _userData._dictPendingWin.Find(GetChallengeCampaignUnitId(campaignUnitId));
  return chapter && *chapter == chapterId;
}

bool BOCampaignProgress::TakePendingWin(const std::string& campaignUnitId) {
  if (!_userData._dictPendingWin.Erase(GetChallengeCampaignUnitId(campaignUnitId))) return false;
  // Erase bypasses Set, so the record has to be marked as changed here.
  SetDirty();
  return true;
}

bool BOCampaignProgress::IsEnoughRequireChapterReward(int chapterId, int indexRewardBox) const {
  const ChapterData* chapter = GameData::StaticData().ChapterData.GetData(chapterId);
  // The requirement is looked up by the plain chapter id but the count by the mode's key, so the
  // modes share one requirement and count separately. A chapter without data is never enough.
  return chapter && GetChapterProgress(chapterId) >= chapter->rewards.at(indexRewardBox).progressRequire;
}

bool BOCampaignProgress::IsCollectedChapterReward(int chapterId, int indexRewardBox) const {
  return _userData._dictChapterProgress.Get(ChestKey(chapterId, indexRewardBox)) == 1;
}

bool BOCampaignProgress::CollectChapterReward(int chapterId, int indexRewardBox) {
  if (IsCollectedChapterReward(chapterId, indexRewardBox)) return false;
  Set(_userData._dictChapterProgress[ChestKey(chapterId, indexRewardBox)], 1);
  return true;
}

bool BOCampaignProgress::IsLockChallengeMode(int chapter, ChapterMode chapterMode) const {
  if (CurrChapterEasy() < chapter) return true;
  // Index minus one is the mode before: chapter 4 in Hard opens when currChapterNormal is 5 or
  // more. For Easy the test above is enough, and there the next chapter itself is already open.
  return IsChallenge(chapterMode) && _userData.*kNextChapter[static_cast<int>(chapterMode) - 1] <= chapter;
}

bool BOCampaignProgress::IsEnoughRequireChallengeModeReward(int chapter, ChapterMode chapterMode) const {
  return IsChallenge(chapterMode) && chapter < _userData.*kNextChapter[static_cast<int>(chapterMode)];
}

void BOCampaignProgress::CollectChallengeModeReward(int chapterId, ChapterMode chapterMode) {
  Set(_userData._dictTakeReward[ChapterModeKey(chapterId, chapterMode)], 1);
}

bool BOCampaignProgress::AvailableChallengeModeReward(int chapterId, ChapterMode chapterMode) const {
  // The presence of the entry decides, not its value.
  return _userData._dictTakeReward.Find(ChapterModeKey(chapterId, chapterMode)) != nullptr;
}
