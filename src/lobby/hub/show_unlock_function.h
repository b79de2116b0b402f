#pragma once

#include "framework/core/singleton.h"
#include "framework/popups/game_popup.h"

// Announces one feature: its icon waits in a glow, then flies to where the feature is found.
class UnlockFunctionPopup : public Component {
 public:
  void Open(Action onFinish);
  const std::string& PopupTitle() const { return popupTitle; }

 private:
  void Fly();

  std::string popupTitle;
  Ref<Object> tfIcon, goLight;
  // Anywhere under a canvas: the feature's own button will do.
  Ref<Object> tfEndPoint;
  float timeWait = 2;
  float timeMove = 1.5f;
  float scaleValueFinish = 1;
  Action _onFinish;

  FIELDS(UnlockFunctionPopup, popupTitle, tfIcon, goLight, tfEndPoint, timeWait, timeMove, scaleValueFinish)
};

// Plays the popups below it, one after another, by their titles.
class ShowUnlockFunction : public Singleton<ShowUnlockFunction>, public IGamePopup {
 public:
  // A title without a popup is logged and skipped.
  void ShowUnlockPopup(std::vector<std::string> popupsTitle);
  // Plays the next title, if there is one.
  void ShowUnlockPopup();
  void ShowSequence() {}

  void Check(Findings& findings) const override;

 private:
  void OnCreate() override;

  std::vector<Ref<UnlockFunctionPopup>> popups;
  std::vector<std::string> _popupsTitle;
  int _showIndex = 0;

  FIELDS(ShowUnlockFunction, kInspectOnly, popups, _popupsTitle, _showIndex)
};
