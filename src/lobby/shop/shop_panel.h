#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "framework/core/singleton.h"
#include "framework/popups/game_popup.h"

class ScreenFooterVisual;

// The shop screen, in the lobby and on the map. It only opens and closes: each ware on its panels sells itself.
class ShopPanel : public Singleton<ShopPanel>, public IGamePopup {
 public:
  // The panels slide in from the right, one after another.
  void Open();
  void Close();

 private:
  void OnCreate() override;
  void OnStart() override;

  Ref<Object> goBg, goMain;
  Ref<Button> btnClose;
  Ref<ScreenFooterVisual> screenFooterVisual;
  std::vector<Ref<Object>> goPanels;

 public:
  // Out of line, so that whoever only opens the shop needs none of its widgets' headers.
  void Describe(FieldList& fieldList) override;
};
