#pragma once

#include <memory>
#include <string>

#include "engine/draw/drawable.h"

ENUM(TextAlign, Left, Center, Right);
ENUM(TextVAlign, Top, Middle, Bottom);

struct TextLayout;

// Words, in the world or under a canvas. They wrap and then shrink until they fit the object's Rect, or
// else `box`; with neither they are set at full size around the object.
//   Text: {term: SHOP_TITLE, size: 40}
//   Text: {text: "Attack", color: "#7a5c3e", outline: 0, align: Left}
// <color=red>, <color="#ffc93c"> and <color="yellow"/> colour what follows, up to </color> or the end.
class Text : public Drawable {
 public:
  // With its tags: the term in the player's language, or else the plain `text`.
  std::string GetText() const;
  // As the player reads it, without tags.
  std::string PlainText() const;
  // Each replaces what the other set. A term follows a change of language.
  void SetText(std::string value);
  void SetTerm(std::string value);

  // The room in art units that it takes at full size, when wrapped at `width`.
  Vec2 PreferredSize(float width = kInfinity) const;
  // The size that it is drawn at, after shrinking.
  float FittedSize() const;

  void Draw(Painter& painter, const Affine& toScreen) override;
  void Check(Findings& findings) const override;

  // The height of the em, in art units.
  float size = 28;
  // The outline's width as a fraction of the size; 0 for none. Dark letters never get one.
  float outline = 0.11f;
  Color outlineColor{0.169f, 0.129f, 0.251f};
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  bool wrap = true;
  bool shrink = true;
  // In art units, centred on the object. It counts where there is no Rect; a side of 0 sets no limit.
  std::optional<Vec2> box;

 private:
  const TextLayout& Layout() const;

  std::string text_;
  std::string term_;
  mutable std::shared_ptr<const TextLayout> layout_;

  FIELDS(Text, text_, term_, size, outline, outlineColor, align, valign, wrap, shrink, box)
};

// For check-content: the font has every character of every term, in each language.
void CheckGlyphsOfTerms(Findings& findings);
