/*
 * Turns an object, a REF or a shown text into one screen point with y up, and throws when nothing
 * is in view to point at.
 */
#include "harness/spot.h"

#include "engine/core/app.h"
#include "engine/draw/camera.h"
#include "engine/draw/text.h"
#include "harness/inspector.h"
#include "harness/sight.h"

Spot::Spot(const Object& object) {
  const auto point = Sight::PointOn(object);
  if (!point) throw std::runtime_error(fmt::format("{} is not shown", object.Label()));
  point_ = *point;
}

Spot::Spot(const std::string& ref) : Spot(Inspector::ObjectAt(ref)) {}

Spot Spot::Reading(std::string_view words) {
  const Ref<Text> text = Sight::FindText(words);
  if (!text) throw std::runtime_error(fmt::format("no shown text reads \"{}\"", words));
  return text;
}

// On a screen 600 high, y 100 from the top becomes 500 from the bottom.
Spot Spot::Pixel(float x, float y) { return Spot(Vec2(x, Screen::Size().y - y)); }

Spot Spot::InWorld(Vec3 position) { return Spot(Camera::Main()->WorldToScreen(position), true); }
