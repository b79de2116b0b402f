#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/draw/sprite_renderer.h"

// Shows a cooldown.
class IProgress {
 public:
  virtual ~IProgress() = default;
  virtual void StartProgress(float progressRotateTime) = 0;
};

// Flips through its frames over the cooldown, and is hidden between two of them.
class SpriteRendererCircleProgress : public Component, public IProgress {
 public:
  void StartProgress(float progressRotateTime) override;
  void Check(Findings& findings) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<SpriteRenderer> _renderer;
  std::vector<const Sprite*> sprites;
  // Seconds a frame.
  float percentPerSprite = 0;
  float startTime = 0, endTime = 0;
  bool isPlaying = false;

  FIELDS(SpriteRendererCircleProgress, _renderer, sprites, kInspectOnly, isPlaying)
};
