#pragma once

#include <memory>
#include <unordered_map>

#include "engine/draw/render/bitmap.h"

// The game's one typeface. Measures are in ems and do not depend on the size drawn, so a text breaks
// into the same lines on every screen.
class Font {
 public:
  struct Glyph {
    // White, inside a clear margin.
    Bitmap pixels;
    // Where the base line starts in them.
    Cell pen{};
  };

  static constexpr float kLineHeight = 1.2f;
  static constexpr float kCapitalHeight = 0.72f;

  // Throws when the font is not installed.
  static Font& Get();
  Font();
  ~Font();

  bool Has(char32_t character) const;
  float Advance(char32_t character);
  float Kerning(char32_t left, char32_t right);

  // At `size` pixels to the em, made fatter all round by `outline` pixels.
  Glyph Rasterise(char32_t character, int size, float outline);

 private:
  struct Faces;

  std::unique_ptr<Faces> faces_;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<uint64_t, float> kernings_;
};
