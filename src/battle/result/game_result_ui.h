#pragma once

#include "engine/animation/rig.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/events/event_dispatcher.h"
#include "framework/popups/game_popup.h"

// Keeps the books when the battle ends, shows the outcome a second later, and leads back: to the lobby
// from the tower, otherwise to the chapter's map. OnOpen is the sound of victory, OnClose that of defeat and of OK.
class GameResultUI : public Component, public IGamePopup {
 public:
  void PlaySound(bool isPlayerWin) const { isPlayerWin ? OnOpen() : OnClose(); }
  void ShowButton() { btnOK->Owner().SetActive(true); }

 private:
  static constexpr const char* STR_X = "x";

  void OnCreate() override;
  void OnEnable() override { subscriptions.Add(EventID::INGAME_FINISH, {this, &GameResultUI::OnFinishGame}); }
  void OnDisable() override { subscriptions.Clear(); }

  void OnFinishGame(bool isWin);
  void Show(bool isWin);
  void OnClickOK();

  Ref<Object> goMain;
  Ref<Text> tmpReward;
  Ref<Image> imgIconReward;
  Ref<Object> tfPanelReward;
  Ref<Button> btnOK;
  Ref<Rig> skeletonGraphic;
  std::string animWin = "Anim UI Victory";
  std::string animLose = "Anim UI Defeat";
  // The words and trimmings of each outcome.
  Ref<Object> goWin, goLose;
  Subscriptions subscriptions;

  FIELDS(GameResultUI, goMain, tmpReward, imgIconReward, tfPanelReward, btnOK, skeletonGraphic, animWin, animLose,
         goWin, goLose)
};
