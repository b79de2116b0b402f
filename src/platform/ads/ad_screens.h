#pragma once

#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "platform/ads/banner_view.h"

// What the ad provider puts on the screen. Each is a copy of its template in Prefabs/Services, and outlives scenes.

// The consent form.
class ConsentScreen : public Component {
 public:
  static void Open(std::function<void(bool accepted)> onAnswered);

 private:
  Ref<Button> accept;
  Ref<Button> decline;

  FIELDS(ConsentScreen, accept, decline)
};

// A full-screen card with the next of its tips. Game time is held for as long as it shows.
class AdScreen : public Component {
 public:
  // A rewarded one counts down in real time and then calls `onReward`. Either can be closed at any moment.
  static void Open(AdFormat format, Action onReward, Action onClosed);
  static bool IsShowing();

  void Check(Findings& findings) const override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowNextTip();
  Routine CountDown(Action onReward);
  void AllowClosing();

  float rewardSeconds = 5;
  // Each child is one tip.
  Ref<Object> tips;
  // What shows before the reward is earned, and what shows after.
  Ref<Object> waiting;
  Ref<Object> earned;
  Ref<Text> countdown;
  Ref<Image> progress;
  Ref<Button> close;
  // Takes the place of the close button's face once closing loses nothing.
  const Sprite* safeCloseFace = nullptr;

  FIELDS(AdScreen, rewardSeconds, tips, waiting, earned, countdown, progress, close, safeCloseFace)
};

class AdBannerScreen : public Component {
 public:
  // Destroy the object to take it down.
  static Object& Open(AdSize size, AdPosition position, Action onTap);

 private:
  // Its object has the Rect that is sized and placed.
  Ref<Button> strip;
  std::map<AdSize, Vec2> sizes;
  std::map<AdPosition, Anchor> anchors;

  FIELDS(AdBannerScreen, strip, sizes, anchors)
};

class AdInspectorScreen : public Component {
 public:
  static void Open(std::string state, Action onClosed);

 private:
  Ref<Text> report;
  Ref<Button> close;

  FIELDS(AdInspectorScreen, report, close)
};
