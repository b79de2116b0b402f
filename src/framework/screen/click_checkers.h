#pragma once

#include "engine/core/object.h"

// Tells a tap on the UI from a tap on the world.
class UIRaycastBlockChecker : public Component {
 public:
  bool IsUIBlockingRaycast(Vec3 screenPoint) const;
};

namespace MyLib::Logic {

// Notices a press inside a box of the world, centred on its object.
class AreaClickChecker : public Component {
 public:
  float width = 2;
  float heigh = 1;
  bool isChecking = false;

 protected:
  virtual void OnClickArea();

  Vec3 mouseWorldPos{1, 1, 1};

 private:
  void OnUpdate() override;

  FIELDS(AreaClickChecker, width, heigh, kInspectOnly, isChecking)
};

}  // namespace MyLib::Logic
