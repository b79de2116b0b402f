#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

class Text;

// What a player would see on the screen now. Points are screen pixels, y up.
namespace Sight {

// Where it is drawn: a higher layer over a lower one. The world, at -1, lies under every canvas.
ptrdiff_t LayerOf(const Object& object);
// The middle of the object's box under a canvas, else its position as the camera sees it. None without a camera.
std::optional<Vec2> CenterOf(const Object& object);
// Where a finger would go for it: the middle of what is in view. None when nothing of it is.
std::optional<Vec2> PointOn(const Object& object);
// Active, on the screen, and neither clipped nor faded away. What lies under a popup is still shown.
bool IsShown(const Object& object);

// Those that have something to read, in scene order.
std::vector<Ref<Text>> ShownTexts();
// The topmost shown text that reads so, or null.
Ref<Text> FindText(std::string_view words);

}  // namespace Sight
