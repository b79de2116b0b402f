#pragma once

#include "engine/core/object.h"
#include "engine/draw/text.h"

// Counts a time-defence level down. In any other it stays hidden.
class DefenseClockUI : public Component {
 private:
  void OnUpdate() override;

  Ref<Object> goMain;
  Ref<Text> tmpTime;

  FIELDS(DefenseClockUI, goMain, tmpTime)
};
