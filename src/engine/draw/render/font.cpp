/*
 * Measures and draws the glyphs of one font file through SDL_ttf. One face stays at a large size
 * and gives measures, which are divided by that size and cached; the other changes size as
 * Rasterise asks. Rasterise draws a glyph in white inside a margin, and Fattened then widens its
 * alpha to form an outline.
 */
#include "engine/draw/render/font.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <utility>

#include "engine/core/per_run.h"
#include "engine/draw/render/surface.h"

namespace {

constexpr const char* kFile = "/usr/share/fonts/truetype/lato/Lato-Black.ttf";
// Large enough for whole pixels to be fine measures.
constexpr int kMeasuringSize = 1000;
// White although clear, so that Fattened needs to raise only the alpha.
constexpr Pixel kClearWhite{255, 255, 255, 0};

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Face OpenFace() {
  Face face(TTF_OpenFont(kFile, kMeasuringSize), &TTF_CloseFont);
  if (!face) throw std::runtime_error(fmt::format("Cannot open the font {}; install fonts-lato", kFile));
  TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  return face;
}

// Lays a disc on every pixel of the glyph's edge. Unlike the font library's outline, its radius need not
// be a whole number of pixels, which shows at small sizes.
Bitmap Fattened(const Bitmap& thin, float radius) {
  // Reads from one bitmap and writes to the other, so that pixels it has just fattened do not
  // spread further.
  Bitmap fat = thin;
  const int reach = CeilToInt(radius);
  for (int y = reach; y < thin.Size().y - reach; ++y) {
    for (int x = reach; x < thin.Size().x - reach; ++x) {
      const int coverage = thin.At(x, y).a;
      // The bitwise and of four bytes is 255 only when each of them is.
      const bool isInside =
          (thin.At(x - 1, y).a & thin.At(x + 1, y).a & thin.At(x, y - 1).a & thin.At(x, y + 1).a) == 255;
      if (coverage == 0 || isInside) continue;
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          // With a radius of 1.5, a full pixel gives 255 at distance 1 and 127 at distance 2. The
          // clamp's lower bound keeps the strongest alpha of overlapping discs.
          const float alpha = (radius - glm::length(Vec2(dx, dy))) * 255 + static_cast<float>(coverage);
          uint8_t& known = fat.At(x + dx, y + dy).a;
          known = static_cast<uint8_t>(std::clamp<float>(alpha, known, 255));
        }
      }
    }
  }
  return fat;
}

}  // namespace

// The library is declared first, so it starts before the faces open and quits after they close.
struct Font::Faces {
  struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
  } library;
  Face measuring = OpenFace();
  Face drawing = OpenFace();
  int drawingSize = kMeasuringSize;
};

Font& Font::Get() { return PerRun<Font>(); }
Font::Font() : faces_(std::make_unique<Faces>()) {}
Font::~Font() = default;

bool Font::Has(char32_t character) const { return TTF_GlyphIsProvided32(faces_->measuring.get(), character) != 0; }

float Font::Advance(char32_t character) {
  const auto [known, isNew] = advances_.try_emplace(character);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(faces_->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    known->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return known->second;
}

float Font::Kerning(char32_t left, char32_t right) {
  // The left character fills the upper half of the key, so a pair and its reverse stay apart.
  const auto [known, isNew] = kernings_.try_emplace(uint64_t{left} << 32 | right);
  if (isNew)
    known->second =
        static_cast<float>(TTF_GetFontKerningSizeGlyphs32(faces_->measuring.get(), left, right)) / kMeasuringSize;
  return known->second;
}

Font::Glyph Font::Rasterise(char32_t character, int size, float outline) {
  TTF_Font* face = faces_->drawing.get();
  if (std::exchange(faces_->drawingSize, size) != size) TTF_SetFontSize(face, size);
  int left = 0, right = 0, top = 0;
  TTF_GlyphMetrics32(face, character, &left, &right, nullptr, &top, nullptr);
  // A space has no width, for example, and gets an empty bitmap.
  if (right <= left) return {};

  const Bitmap drawn = TakeSurface(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
  // An outline of 1.5 gives a margin of 3: two pixels for the discs' reach and one that stays
  // clear.
  const int margin = CeilToInt(outline) + 1;
  Glyph glyph{Bitmap(drawn.Size() + 2 * margin, kClearWhite),
              Cell(std::max(-left, 0), std::max(top, TTF_FontAscent(face))) + margin};
  glyph.pixels.Paste(drawn, Cell(margin));
  if (outline > 0) glyph.pixels = Fattened(glyph.pixels, outline);
  return glyph;
}
