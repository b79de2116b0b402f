#include "engine/draw/text_layout.h"

#include <span>

#include "engine/draw/render/font.h"

namespace {

constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestSize = 4;
// Spares a text that was given exactly its preferred size from rounding errors.
constexpr float kSlack = 0.01f;
// In ems. The font's own space is so narrow that two outlines close it.
constexpr float kExtraSpace = 0.08f;

// In ems.
struct Line {
  std::span<const Letter> letters;
  float width = 0;
};

float AdvanceAt(std::span<const Letter> letters, size_t i) {
  Font& font = Font::Get();
  const float kerning = i + 1 < letters.size() ? font.Kerning(letters[i].character, letters[i + 1].character) : 0;
  return font.Advance(letters[i].character) + kerning + (letters[i].character == ' ' ? kExtraSpace : 0);
}

// Takes as many words as fit, and at least one: a word is never split.
Line TakeLine(std::span<const Letter>& rest, float room) {
  Line line;
  size_t i = 0;
  for (float pen = 0; i < rest.size() && rest[i].character != '\n'; ++i) {
    pen += AdvanceAt(rest, i);
    const bool endsWord = rest[i].character != ' ' && (i + 1 == rest.size() || rest[i + 1].character <= ' ');
    if (!endsWord) continue;
    if (pen > room && !line.letters.empty()) {
      for (i = line.letters.size(); rest[i].character == ' ';) ++i;
      rest = rest.subspan(i);
      return line;
    }
    line = {rest.first(i + 1), pen};
  }
  rest = rest.subspan(std::min(i + 1, rest.size()));
  return line;
}

std::vector<Line> BreakLines(std::span<const Letter> letters, float room) {
  std::vector<Line> lines;
  while (!letters.empty()) lines.push_back(TakeLine(letters, room));
  return lines;
}

Vec2 ExtentOf(const std::vector<Line>& lines, float outline) {
  if (lines.empty()) return {};
  return {std::ranges::max(lines, {}, &Line::width).width + 2 * outline,
          1 + static_cast<float>(lines.size() - 1) * Font::kLineHeight};
}

}  // namespace

TextLayout::TextLayout(Request asked) : request(std::move(asked)), size(request.size) {
  if (size <= 0) return;
  const std::vector<Letter> parsed = Markup::Parse(request.text);
  const Bounds& area = request.area;
  const auto limit = [](float length) { return length > 0 ? length + kSlack : kInfinity; };
  const Vec2 room(limit(area.Size().x), limit(area.Size().y));

  std::vector<Line> lines;
  for (;; size *= kShrinkStep) {
    lines = BreakLines(parsed, request.wrap ? room.x / size - 2 * request.outline : kInfinity);
    extent = ExtentOf(lines, request.outline) * size;
    if (!request.shrink || size <= kSmallestSize || (extent.x <= room.x && extent.y <= room.y)) break;
  }

  // The members of both enums run from the start through the middle to the end.
  const float across = static_cast<float>(request.align) / 2, down = static_cast<float>(request.valign) / 2;
  // A line's capitals sit in the middle of its em.
  float baseLine = area.max.y - (area.Size().y - extent.y) * down - size * (1 + Font::kCapitalHeight) / 2;
  const float margin = request.outline * size;
  for (const Line& line : lines) {
    float pen = area.min.x + margin + (area.Size().x - 2 * margin - line.width * size) * across;
    for (size_t i = 0; i < line.letters.size(); ++i) {
      if (line.letters[i].character > ' ') letters.push_back({line.letters[i], {pen, baseLine}});
      pen += AdvanceAt(line.letters, i) * size;
    }
    baseLine -= Font::kLineHeight * size;
  }
}
