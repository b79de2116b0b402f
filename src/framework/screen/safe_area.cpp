/*
 * Keeps the safe area's corners in per-run storage, where safeAnchor reads them.
 */
#include "framework/screen/safe_area.h"

#include "engine/core/app.h"
#include "engine/core/per_run.h"

const SafeAreaDetector::Anchors& SafeAreaDetector::safeAnchor() { return PerRun<Anchors>(); }

void SafeAreaDetector::OnCreate() {
  // Measured first, since the object destroys itself below.
  Measure();
  Owner().KeepAcrossScenes();
  Owner().Destroy();
}

void SafeAreaDetector::OnLateUpdate() {
  if (_safeArea != Screen::SafeArea()) Measure();
}

void SafeAreaDetector::Measure() {
  _safeArea = Screen::SafeArea();
  // A bottom inset of 100 on a screen 2000 high gives an anchorMin.y of 0.05.
  PerRun<Anchors>() = {_safeArea.min / Screen::Size(), _safeArea.max / Screen::Size()};
}
