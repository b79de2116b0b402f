#pragma once

#include "data/levels/chapter_mode.h"
#include "data/rewards/boxes.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

// One harder mode of one chapter: locked, open to fight, or cleared with a reward to claim once.
class ModeElement : public Component {
 public:
  void Init(int64_t chapterId, ChapterMode mode);
  void LoadUI();
  void OnFight();
  void OnClaim();

 private:
  void OnCreate() override;

  Ref<Image> imgChapterIcon;
  Ref<Object> goClear, goLock;
  Ref<Button> btnFight, btnClaimReward;
  // The same for every chapter.
  std::vector<ConsumableBoxData> rewardData;
  ChapterMode _mode = ChapterMode::Easy;
  int _chapterId = 0;

  FIELDS(ModeElement, imgChapterIcon, goClear, goLock, btnFight, btnClaimReward, rewardData, kInspectOnly, _mode,
         _chapterId)
};

// A chapter's row of modes.
class ChallengeChapterElement : public Component {
 public:
  void Init(int chapterId);

 private:
  Ref<Text> tmpTitle;
  Ref<ModeElement> modeNormal, modeHard, modeHell;
  int _chapterId = 0;

  FIELDS(ChallengeChapterElement, tmpTitle, modeNormal, modeHard, modeHell, kInspectOnly, _chapterId)
};
