/*
 * Sets the canvas to its own side, then gives itself to the panels below so that they can switch
 * it.
 */
#include "framework/screen/ui_scaler.h"

void UIScaler::OnCreate() {
  _canvas = Owner().Get<Canvas>();
  // Forced, because both types can already be equal before the canvas has been set.
  SetScale(_scaleType, true);
  _panels = Owner().GetAllInChildren<IUiPanelScaleable>();
  for (const auto& panel : _panels) panel->Init(this);
}

void UIScaler::SetScale(ScaleType scaleType, bool isForce) {
  if (scaleType == _curScaleType && !isForce) return;
  _canvas->match = scaleType == ScaleType::Width ? 0.f : 1.f;
  _curScaleType = scaleType;
}
