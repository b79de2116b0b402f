#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/ui/image.h"

// Fades the images below it in as the screen starts.
class UIShowSmoothTransference : public Component {
  void OnCreate() override;
  void OnStart() override;

  Ease easeType = Ease::Linear;
  float timeAnimate = 0.5f;
  // The objects to leave alone.
  std::vector<std::string> _nameExceps;
  std::vector<Ref<Image>> imgs;

  FIELDS(UIShowSmoothTransference, easeType, timeAnimate, _nameExceps)
};

// Scrolls a tiled image, in tiles a second.
class TextureScroller : public Component {
  void OnUpdate() override;

  Ref<Image> rawImage;
  float speedX = 0, speedY = 0;

  FIELDS(TextureScroller, rawImage, speedX, speedY)
};

// Spins its object.
class RotateItem : public Component {
 public:
  void OnSpawned();

 private:
  void OnUpdate() override;

  bool isRandomDirect = false;
  bool isRotateLeft = false;
  // Degrees a frame.
  float speed = 10;
  float z = 0;

  FIELDS(RotateItem, isRandomDirect, isRotateLeft, speed, kInspectOnly, z)
};
