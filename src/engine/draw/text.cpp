/*
 * Turns a term or a plain string into placed glyphs and draws them. GetText picks the source anew
 * on each call, Layout joins it with the object's box and style into a request, and Draw and
 * FittedSize read the result. The layout is kept until some part of that request differs, so a new
 * translation or a resized Rect needs no notice.
 */
#include "engine/draw/text.h"

#include "engine/content/findings.h"
#include "engine/draw/painter.h"
#include "engine/draw/render/font.h"
#include "engine/draw/text_layout.h"
#include "engine/ui/rect.h"
#include "engine/words/terms.h"
#include "engine/words/words.h"

namespace {

// An outline would only blot letters darker than this.
constexpr float kDarkBelow = 0.5f;

bool IsDark(Color color) { return std::max({color.r, color.g, color.b}) < kDarkBelow; }

void RequireGlyphs(std::string_view text, const Place& place, Findings& findings) {
  for (const Letter& letter : Markup::Parse(text)) {
    // Control characters such as a line break need no glyph.
    if (letter.character >= ' ' && !Font::Get().Has(letter.character))
      findings.Add(place, fmt::format("the font lacks the character U+{:04X}", uint32_t{letter.character}));
  }
}

}  // namespace

std::string Text::GetText() const { return term_.empty() ? text_ : Words::Translate(term_); }
std::string Text::PlainText() const { return Markup::Strip(GetText()); }

void Text::SetText(std::string value) {
  text_ = std::move(value);
  term_.clear();
}

void Text::SetTerm(std::string value) {
  term_ = std::move(value);
  text_.clear();
}

Vec2 Text::PreferredSize(float width) const {
  // An infinite width becomes a side of 0, which sets no limit. The height is always 0 and
  // `shrink` stays false, so the text is measured at full size.
  const Bounds area{{}, {std::isfinite(width) ? width : 0, 0}};
  return TextLayout({.text = GetText(), .area = area, .size = size, .outline = outline, .wrap = wrap}).extent;
}

float Text::FittedSize() const { return Layout().size; }

const TextLayout& Text::Layout() const {
  const Rect* rect = Rect::Of(Owner());
  const Vec2 half = box.value_or(Vec2()) * 0.5f;
  TextLayout::Request request{GetText(), rect ? rect->Box() : Bounds{-half, half}, size, outline, align, valign, wrap,
                              shrink};
  // A rebuild replaces the old layout, so a reference from an earlier call must not be kept across
  // this one.
  if (!layout_ || layout_->request != request) layout_ = std::make_shared<TextLayout>(std::move(request));
  return *layout_;
}

void Text::Draw(Painter& painter, const Affine& toScreen) {
  const TextLayout& layout = Layout();
  // All outlines first, so that none cuts into the letter before it.
  for (const auto& [letter, pen] : layout.letters) {
    const Color fill = letter.color.value_or(color);
    // Dark letters lose only a dark outline. The default colour counts as dark, its brightest
    // channel being 0.251; a white outline would still be drawn.
    if (outline <= 0 || (IsDark(fill) && IsDark(outlineColor))) continue;
    // It fades sooner than the letters, or it would show through them.
    const float alpha = outlineColor.a * color.a * color.a;
    // With an opaque outline and `color.a` at 0.5, alpha is 0.25 here, while the letters get 0.5.
    painter.DrawGlyph(letter.character, toScreen, pen, layout.size, outline, outlineColor.WithAlpha(alpha));
  }
  for (const auto& [letter, pen] : layout.letters) {
    // A tagged letter keeps its own colour but takes on the alpha of `color`, so the whole text
    // fades together.
    const Color fill = letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
    painter.DrawGlyph(letter.character, toScreen, pen, layout.size, 0, fill);
  }
}

void Text::Check(Findings& findings) const {
  findings.Require(term_.empty() || Words::Has(term_), Where(), fmt::format("there is no term '{}'", term_));
  // Covers the plain text alone; the wordings of terms are left to CheckGlyphsOfTerms.
  RequireGlyphs(text_, Where(), findings);
}

void CheckGlyphsOfTerms(Findings& findings) {
  for (const auto& [name, term] : ReadTerms(findings)) {
    for (const std::string& wording : term.texts) RequireGlyphs(wording, term.place, findings);
  }
}
