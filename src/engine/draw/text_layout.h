#pragma once

#include "engine/draw/markup.h"
#include "engine/draw/text.h"

// A text broken into lines, with each letter's place. Lengths are art units.
struct TextLayout {
  struct Request {
    std::string text;
    // Along an axis on which it has no size, it sets no limit.
    Bounds area;
    float size = 0;
    float outline = 0;
    TextAlign align{};
    TextVAlign valign{};
    bool wrap = false;
    bool shrink = false;

    bool operator==(const Request&) const = default;
  };

  struct Placed {
    Letter letter;
    Vec2 pen;
  };

  explicit TextLayout(Request asked);

  Request request;
  // After shrinking.
  float size = 0;
  // Of all the lines, outline included.
  Vec2 extent{};
  std::vector<Placed> letters;
};
