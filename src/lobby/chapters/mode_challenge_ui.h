#pragma once

#include "engine/ui/rect.h"
#include "framework/core/singleton.h"
#include "framework/popups/game_popup.h"
#include "lobby/chapters/mode_element.h"
#include "lobby/hub/footer_visuals.h"

// The challenge screen: a row of harder modes for every chapter, built afresh each time it opens.
class ModeChallengeUI : public Singleton<ModeChallengeUI>, public IGamePopup {
 public:
  void Open();
  void InitUI();
  void OnClickBack();
  void Clear();

 private:
  void OnCreate() override;

  Ref<Object> tfMain;
  Ref<ChallengeChapterElement> templateChapter;
  Ref<Rect> rtfParent;
  Ref<Button> btnBack;
  Ref<ScreenFooterVisual> footerVisual;
  std::vector<Ref<Object>> elements;

  FIELDS(ModeChallengeUI, tfMain, templateChapter, rtfParent, btnBack, footerVisual, kInspectOnly, elements)
};
