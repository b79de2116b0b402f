#pragma once

#include "engine/ui/button.h"
#include "framework/core/singleton.h"
#include "framework/popups/game_popup.h"
#include "lobby/rewards/reward_views.h"

// The reveal: shows boxes one at a time, each until a tap. It grants nothing, so grant first.
//   GameRewardPanel::Instance().OpenMultiRewardItem(ToBoxes(currencies, cards));
// A new reveal replaces one in progress.
class GameRewardPanel : public Singleton<GameRewardPanel>, public IGamePopup {
 public:
  // `OnFinishShowMultiBox` runs after the last box is dismissed, or at once when there is none.
  void OpenMultiRewardItem(std::vector<AnyBox> arrbox, Action OnFinishShowMultiBox = {}, const std::string& title = {});
  void OpenSingleRewardItem(const CardBoxData& rewardData, Action onClickClose = {}, const std::string& title = {});
  void OpenSingleRewardItem(const ConsumableBoxData& rewardData, Action onClickClose = {},
                            const std::string& title = {});

  // Dismisses the box, once it has been on show long enough.
  void Close();
  bool CanClose() const;
  // An empty title hides the line.
  void HandleTitle(const std::string& title);
  void ActiveBlackPanel(bool active) { btnClose->Owner().SetActive(active); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void ShowBox();
  void Present(const AnyBox& box, Action onClickClose, const std::string& title);

  // Seconds before a box may be dismissed.
  float timeToClose = 1.5f;
  Ref<CampaignSingleReward> SingleRewardUI;
  // Also the dark backdrop.
  Ref<Button> btnClose;
  Ref<Text> tmpTip, tmpTitle;

  float timeOpenPopup = 0;
  Action OnClickClose;
  std::vector<AnyBox> _arrbox;
  int _indexShow = 0;
  Action _OnFinishShowMultiBox;

  FIELDS(GameRewardPanel, timeToClose, SingleRewardUI, btnClose, tmpTip, tmpTitle, kInspectOnly, timeOpenPopup,
         _indexShow)
};
