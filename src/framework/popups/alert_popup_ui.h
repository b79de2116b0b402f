#pragma once

#include <string>

#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "framework/core/singleton.h"
#include "framework/popups/game_popup.h"

// The persistent canvas that carries the alert.
class AlertCanvas : public Singleton<AlertCanvas> {
  void OnCreate() override { PersistAsOnlyInstance(); }
};

// A modal message. It outlives scenes, so an action that touches a component must hold it by Ref. One without
// its parts, such as one made by Instance where the scene has none, shows nothing and runs no action: it logs
// each message as an error.
// The action runs before the alert hides: one that shows another alert has that one hidden at once.
class AlertPopupUI : public Singleton<AlertPopupUI>, public IGamePopup {
 public:
  // With one button.
  void Show(const std::string& mess, Action onClickOk, std::string_view title = {});
  // With OK and Cancel.
  void Show(const std::string& mess, Action onClickOk, Action onClickCancel, std::string_view title = {});
  // A blank title shows the default one.
  void InitTitle(std::string_view title);

 private:
  void OnCreate() override;
  void OnStart() override;
  void Open(const std::string& mess, std::string_view title, bool canCancel);
  void Answer(Action action);

  Ref<Object> goMain;
  Ref<Text> tmpTitle, tmpDes;
  Ref<Button> btnOK, btnCancel, btnOK2;
  Action playerClickOk, playerClickCancel, playerClickOk2;
  std::string titleDefault = "Alert";
  bool wasShown = false;

  FIELDS(AlertPopupUI, goMain, tmpTitle, tmpDes, btnOK, btnCancel, btnOK2, titleDefault)
};
