#pragma once

#include "engine/core/object.h"
#include "engine/core/signal.h"

// The icons of the lobby's footer, which shrink while a tab is being opened.
// In both classes a call replaces the move, and the callback, of one that has not finished.
class HomeFooterVisual : public Component {
 public:
  void Hide(Action Onfinish = {}) { ScaleIcons(0.8f, std::move(Onfinish)); }
  void Show(Action Onfinish = {}) { ScaleIcons(1, std::move(Onfinish)); }

 private:
  void ScaleIcons(float scale, Action Onfinish);

  std::vector<Ref<Object>> Icons;
  float timeDuration = 0.5f;
  Action _Onfinish;

  FIELDS(HomeFooterVisual, Icons, timeDuration)
};

// The strip along the bottom of a full screen, which slides in and out with it. Its object rests at
// height 0, on the screen's bottom edge, as in Prefabs/Lobby/ScreenFooter.
class ScreenFooterVisual : public Component {
 public:
  // In canvas units.
  static constexpr float kHiddenHeight = -100;

  void Hide(Action action = {}) { Slide(kHiddenHeight, std::move(action)); }
  void Show(Action action = {}) { Slide(0, std::move(action)); }

 private:
  void Slide(float height, Action action);

  float timeDuration = 0.4f;
  Action _action;

  FIELDS(ScreenFooterVisual, timeDuration)
};
