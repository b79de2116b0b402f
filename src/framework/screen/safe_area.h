#pragma once

#include <array>

#include "engine/core/object.h"

// No layout of the game adapts to a notch, so both of these take themselves away.

class SafeArea : public Component {
  void OnEnable() override { Destroy(); }

  bool ignoreBottom = true;

  FIELDS(SafeArea, ignoreBottom)
};

ENUM(SafeAreaSimulator, Normal, iPhoneX);

// Notes the screen's safe area, as fractions of the screen.
class SafeAreaDetector : public Component {
 public:
  struct Anchors {
    Vec2 anchorMin{}, anchorMax{};
  };
  // A notched phone, upright and on its side.
  static constexpr std::array<Bounds, 2> NSA_iPhoneX{
      {{{0, 102.f / 2436}, {1, 2304.f / 2436}}, {{132.f / 2436, 63.f / 1125}, {2304.f / 2436, 1}}}};

  static const Anchors& safeAnchor();

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void Measure();

  SafeAreaSimulator simulator = SafeAreaSimulator::Normal;
  Bounds _safeArea;

  FIELDS(SafeAreaDetector, simulator)
};
