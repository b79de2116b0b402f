#pragma once

#include "engine/animation/rig.h"
#include "engine/audio/audio_clip.h"
#include "engine/draw/text.h"
#include "framework/core/singleton.h"
#include "framework/popups/game_popup.h"
#include "framework/screen/ui_scaler.h"
#include "lobby/tower/legend_tower_reward_panel.h"

struct LegendTowerFloorData;

// The tower, one floor at a time: the lowest whose chest is unclaimed. Until it is beaten it offers its
// battle, and afterwards its chest.
class LegendTowerPopup : public Singleton<LegendTowerPopup>, public IGamePopup, public IUiPanelScaleable {
 public:
  static constexpr char STR_FLOOR[] = "FLOOR ";
  // Clips of the door and of the chest.
  static constexpr char STR_Door_Open[] = "Open Door Floor";
  static constexpr char STR_Door_Close[] = "Static Door Floor";
  static constexpr char STR_ChestIdle[] = "ChestIdle";
  static constexpr float FLOAT_Time_Floor_Moving = 1;

  // Shows the tower.
  void PopupOpen();
  void PopupClose();

  void Init(IUiScaler* uiScaler) override { _uiScaler = uiScaler; }
  ::ScaleType ScaleType() const override { return ScaleType_; }

  void InitUI(bool isHideDoorAnim);
  // Removes the figures.
  void Clear();
  void BgLoad();
  // Lowers the background by one storey, a third of its height.
  void MoveupFloor();
  Object& GetHeroMainPos() const;
  Object& GetBossMainPos() const;

  void Check(Findings& findings) const override;

 private:
  void OnCreate() override;
  void OnStart() override;

  void ShowFloor(const LegendTowerFloorData& floor, bool isPass);
  void ShowChest();
  void Claim(const LegendTowerFloorData& floor, int times);

  void OnClickBattle();
  void OnClickClaim();
  void OnClickInfo();
  void OnClickOpenReward() { goRewardPanel->SetActive(true); }
  void OnClickCloseReward() { goRewardPanel->SetActive(false); }
  void OnClickClose();

  Ref<Object> goMain;
  Ref<Image> bgFloor, bgFloor2;
  Ref<Object> tfHero, tfBoss, tfHero1stFloor, tfBoss1stFloor, tfBossNext;
  Ref<Button> btnClaim, btnInfo, btnBattle, btnClose, btnOpenRewardPanel, btnCloseRewardPanel;
  Ref<Text> tmpFloor;
  Ref<LegendTowerRewardPanel> rewardPanel;
  Ref<Object> goRewardPanel, goGate;
  Ref<Rig> spineDoor, spineChest;
  const Sprite* bgFirstFloor = nullptr;
  const Sprite* bgHighFloor = nullptr;
  Ref<Object> goMainFloor, goChestReward;
  // Shown when no floor is left.
  Ref<Object> goSummit;
  const AudioClip* clipChest = nullptr;
  ::ScaleType ScaleType_ = ::ScaleType::Heigh;

  Ref<Object> _tfHero, _tfBoss, _tfBoss2;
  Ref<IUiScaler> _uiScaler;

  FIELDS(LegendTowerPopup, goMain, bgFloor, bgFloor2, tfHero, tfBoss, tfHero1stFloor, tfBoss1stFloor, tfBossNext,
         btnClaim, btnInfo, btnBattle, btnClose, btnOpenRewardPanel, btnCloseRewardPanel, tmpFloor, rewardPanel,
         goRewardPanel, goGate, spineDoor, spineChest, bgFirstFloor, bgHighFloor, goMainFloor, goChestReward, goSummit,
         clipChest, ScaleType_, kInspectOnly, _tfHero, _tfBoss, _tfBoss2)
};
