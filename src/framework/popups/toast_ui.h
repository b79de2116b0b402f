#pragma once

#include "engine/draw/text.h"
#include "engine/ui/image.h"
#include "framework/core/singleton.h"
#include "framework/popups/game_popup.h"

// A rising one-line notice. A new one replaces the one on screen.
class ToastUI : public Singleton<ToastUI>, public IGamePopup {
 public:
  void Show(std::string_view content, bool hidePanel = false, float time = 1.5f);

 private:
  void OnCreate() override;

  Ref<Object> goMain;
  Ref<Image> _imgPanel;
  Ref<Text> tmpContent;
  Vec3 posOrigin{};

  FIELDS(ToastUI, goMain, tmpContent)
};
