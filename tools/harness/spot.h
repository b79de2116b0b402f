#pragma once

#include <string_view>

#include "engine/core/object.h"

// A point of the screen to put the pointer on. Making one for something that is not shown throws.
class Spot {
 public:
  Spot(const Object& object);
  Spot(const Component& component) : Spot(component.Owner()) {}
  template <class T>
  Spot(const Ref<T>& target) : Spot(*target) {}
  // A REF, such as "ShopPanel.btnClose".
  Spot(const char* ref) : Spot(std::string(ref)) {}
  Spot(const std::string& ref);

  // The topmost shown text that reads so.
  static Spot Reading(std::string_view words);
  // Pixels from the top left, as in a screenshot.
  static Spot Pixel(float x, float y);
  static Spot InWorld(Vec3 position);

  // Screen pixels, y up.
  Vec2 Point() const { return point_; }
  // Made with InWorld: the ground, or what stands on it.
  bool IsInWorld() const { return isInWorld_; }

 private:
  explicit Spot(Vec2 point, bool isInWorld = false) : point_(point), isInWorld_(isInWorld) {}

  Vec2 point_;
  bool isInWorld_ = false;
};
