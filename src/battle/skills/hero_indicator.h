#pragma once

#include "engine/core/object.h"

// Shows a marker while a skill is being aimed.
class HeroIndicator : public Component {
 public:
  virtual void Show() { isShowing = true; }
  virtual void Hide() { isShowing = false; }

 protected:
  virtual void UpdatePosIndicator() {}

  Ref<Object> goIndicator;

 private:
  void OnCreate() override { goIndicator->SetActive(false); }
  void OnUpdate() override;

  bool isShowing = false;

  FIELDS(HeroIndicator, goIndicator, kInspectOnly, isShowing)
};

// Its marker follows the pointer.
class IndicatorNoJoin : public HeroIndicator {
 protected:
  void UpdatePosIndicator() override;
};

// The point of the field under the pointer.
Vec3 PointerOnField();
