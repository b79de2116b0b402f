#pragma once

#include <optional>

#include "engine/ui/pointer.h"

// How an object under a canvas, and all below it, is drawn.
struct Look {
  Affine toScreen;
  // Multiplies every colour.
  Color tint;
  // In screen pixels.
  std::optional<Bounds> clip;
};

// A component that changes the look of its object and all below it, without touching their own values.
class LookModifier {
 public:
  virtual void Modify(Look& look) const = 0;

 protected:
  ~LookModifier() = default;
};

// Fades a whole tree, or lets the pointer through it.
class Group final : public Component, public LookModifier, public HitFilter {
 public:
  float alpha = 1;
  bool blocksPointer = true;

  void Modify(Look& look) const override { look.tint.a *= Clamp01(alpha); }
  bool AllowsHit(Vec2) const override { return blocksPointer; }

  FIELDS(Group, alpha, blocksPointer)
};

// Nothing here or below is seen or hit outside the object's box.
class Clipper : public Component, public LookModifier, public HitFilter {
 public:
  void Modify(Look& look) const override;
  bool AllowsHit(Vec2 screenPoint) const override;
};
