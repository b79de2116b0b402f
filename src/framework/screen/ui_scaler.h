#pragma once

#include <vector>

#include "engine/ui/canvas.h"

ENUM(ScaleType, Heigh, Width);

class IUiScaler {
 public:
  virtual ~IUiScaler() = default;
  virtual void Open(ScaleType scaleType) = 0;
  virtual void Close() = 0;
};

// A panel that has its canvas follow another side of the screen while it is open.
class IUiPanelScaleable {
 public:
  virtual ~IUiPanelScaleable() = default;
  virtual void Init(IUiScaler* uiScaler) = 0;
  virtual ::ScaleType ScaleType() const = 0;
};

// Makes the canvas on its object follow the screen's width or its height.
class UIScaler : public Component, public IUiScaler {
 public:
  void Open(ScaleType scaleType) override { SetScale(scaleType, false); }
  // Back to its own side.
  void Close() override { SetScale(_scaleType, false); }
  void SetScale(ScaleType scaleType, bool isForce);

 private:
  void OnCreate() override;

  ScaleType _scaleType = ScaleType::Heigh;
  ScaleType _curScaleType = ScaleType::Heigh;
  Ref<Canvas> _canvas;
  std::vector<Ref<IUiPanelScaleable>> _panels;

  FIELDS(UIScaler, _scaleType, kInspectOnly, _curScaleType)
};
