#pragma once

#include <optional>
#include <vector>

#include "engine/core/object.h"

class Painter;

// The root of a tree of UI that covers the screen. Its object sits at the centre of the screen and is
// scaled by the pixels in a canvas unit, so Position() of anything below it is in screen pixels.
// A canvas below another is a layer of its own: the outer one's walks leave it out.
class Canvas final : public Component {
 public:
  static constexpr Vec2 kReference{720, 1280};

  // A higher canvas is drawn over a lower one and gets the pointer first.
  int order = 0;
  // 0 keeps the reference width, 1 the reference height. Without a match the whole reference always fits.
  std::optional<float> match;

  float PixelsPerUnit() const;
  // The screen, in canvas units.
  Vec2 Size() const;

  // The live ones, lowest first; of two with one order, the older.
  static std::vector<Canvas*> All();
  // The object's Canvas, or null. Faster than Get, for the walks that run every frame.
  static Canvas* Of(const Object& object);

  // Settles every box below it. The loop does so each frame; call it to read positions at once after a change.
  void LayOut(Inactive inactive = Inactive::Skip);
  static void LayOutAll();

  // In tree order: a parent under its children, later siblings over earlier ones.
  void Draw(Painter& painter) const;

 private:
  void OnEnable() override;
  void OnDisable() override { seat_.Leave(); }

  Roster<Canvas>::Seat seat_;

  FIELDS(Canvas, order, match)
};
