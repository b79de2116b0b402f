#pragma once

#include <string>

#include "data/levels/chapter_mode.h"
#include "data/save/ordered_map.h"
#include "data/save/prefs_key.h"
#include "data/save/saved_record.h"

struct CampaignProgress {
  CampaignProgress();

  // Collected map objects: "campaign-12Easy".
  OrderedMap<std::string, int> _dictActiveObject;
  // Progress counts, "k-100", and taken chests, "100-0".
  OrderedMap<std::string, int> _dictChapterProgress;
  // Taken challenge rewards, by ChapterModeKey.
  OrderedMap<int, int> _dictTakeReward;
  int currChapterEasy;
  int currChapterNormal = 1;
  int currChapterHard = 1;
  int currChapterHell = 1;
  // Map fights won and not yet credited on their map, by the key of _dictActiveObject: the chapter.
  OrderedMap<std::string, int> _dictPendingWin;
};

// How far the campaign has come. An operation that takes no mode works in DynamicValue's curChapterMode.
class BOCampaignProgress : public BaseBOUserDataSave<CampaignProgress> {
 public:
  static constexpr const char* STR_MidLine = "-";

  BOCampaignProgress() : BaseBOUserDataSave(PrefsKey::CAMPAIGN_PROGRESS_KEY) {}

  // The next chapter to play: one above the highest passed, so after the last it names no chapter.
  int CurrChapterEasy() const { return _userData.currChapterEasy; }
  int CurrChapterNormal() const { return _userData.currChapterNormal; }
  int CurrChapterHard() const { return _userData.currChapterHard; }
  int CurrChapterHell() const { return _userData.currChapterHell; }
  // Posts CAMPAIGN_PASS_CHAPTER first, even for a chapter passed before.
  void SetPassChapter(int passChapter, ChapterMode chapterMode);

  // `progress` is the value stored for the object, 0 when there is none.
  bool IsCollectedObjectInMap(const std::string& campaignUnitId, int& progress) const;
  bool IsCollectedObjectInMap(const std::string& campaignUnitId) const;
  void CollectObjectInMap(int chapterId, const std::string& campaignUnitId, bool isUpChapterProgress);
  int GetChapterProgress(int chapterId) const;

  // A map fight won in the battle, which its map credits at the next visit in this chapter and mode. The
  // battle stores it with the level's reward, so that a game that ends before the map is back loses neither.
  void AddPendingWin(int chapterId, const std::string& campaignUnitId);
  bool IsPendingWin(int chapterId, const std::string& campaignUnitId) const;
  // Call it in the frame of the credit. False when there was none.
  bool TakePendingWin(const std::string& campaignUnitId);

  // A chapter's chests, 0 to 2. Collecting answers false for one already taken; the caller grants the reward.
  bool IsEnoughRequireChapterReward(int chapterId, int indexRewardBox) const;
  bool IsCollectedChapterReward(int chapterId, int indexRewardBox) const;
  bool CollectChapterReward(int chapterId, int indexRewardBox);

  // A mode opens once the mode before it has passed the chapter.
  bool IsLockChallengeMode(int chapter, ChapterMode chapterMode) const;
  // Whether the chapter is passed in that mode. Easy has no reward.
  bool IsEnoughRequireChallengeModeReward(int chapter, ChapterMode chapterMode) const;
  // The caller grants the reward.
  void CollectChallengeModeReward(int chapterId, ChapterMode chapterMode);
  // True when the reward has ALREADY BEEN TAKEN.
  bool AvailableChallengeModeReward(int chapterId, ChapterMode chapterMode) const;

 private:
  void OnFirstLoad() override;
};
