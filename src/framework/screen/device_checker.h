#pragma once

#include "engine/core/object.h"

// Activates one of two objects: the first on a 4:3 screen, the second on any other.
class DeviceChecker : public Component {
  void OnCreate() override;

  Ref<Object> goTablet, goMobile;

  FIELDS(DeviceChecker, goTablet, goMobile)
};
