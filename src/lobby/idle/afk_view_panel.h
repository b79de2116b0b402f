#pragma once

#include "engine/draw/text.h"
#include "framework/lists/base_store_element_panel.h"
#include "framework/util/clock_timer.h"
#include "lobby/idle/game_afk_manager.h"

// One thing that a claim would pay.
class AFKElement : public BaseElementUI<GameAFKRewardData> {
 public:
  void InitUI() override;

 private:
  Ref<Text> tmpNumber;

  FIELDS(AFKElement, tmpNumber)
};

// The idle clock, what it has gathered, and the three ways to claim.
class AFKViewPanel : public BaseStoreElementPanel<GameAFKRewardData> {
 public:
  static constexpr const char* STR_H = "/h";

  // The list stays as this leaves it; only the clock and the buttons move on.
  void InitUI();
  void Open() { InitUI(); }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void ShowClockAndButtons();

  Ref<Text> tmpTimer, tmpRemain, tmpMaxTime;
  // The hourly rates of the first two rows.
  Ref<Image> imgIcon1, imgIcon2;
  Ref<Text> tmpReward1, tmpReward2;
  Ref<Button> btnClaim, btnQuickClaim, btnQuickClaimRV;
  ClockTimer clockTimer;

  FIELDS(AFKViewPanel, tmpTimer, tmpRemain, tmpMaxTime, imgIcon1, tmpReward1, imgIcon2, tmpReward2, btnClaim,
         btnQuickClaim, btnQuickClaimRV)
};
