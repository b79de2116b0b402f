/*
 * Separates colour tags from text. Parse and Strip both offer the front of the text to TakeTag and
 * take what it refuses as plain text, so they agree on what a tag is. Open colours form a stack,
 * and a letter gets the innermost.
 */
#include "engine/draw/markup.h"

#include "engine/content/color_text.h"
#include "engine/core/utf8.h"

namespace {

// The game's own shades, which read inside an ink outline.
constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"red", "#ff6b6b"},    {"green", "#7be05a"},  {"blue", "#5cb4ff"},  {"yellow", "#ffd84a"},
    {"orange", "#ffa23c"}, {"purple", "#b77bff"}, {"white", "#ffffff"}, {"black", "#2b2140"}};

std::optional<Color> ParseColor(std::string_view value) {
  for (const auto& [name, hex] : kNamedColors) {
    if (value == name) value = hex;
  }
  return ParseHexColor(value);
}

// Takes a tag off the front of the text, if one is there, and applies it to the colours in force.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
  constexpr std::string_view kOpening = "<color=";
  if (text.starts_with("</color>")) {
    // A closing tag with nothing open is dropped all the same.
    if (!colors.empty()) colors.pop_back();
  } else if (text.starts_with(kOpening) && text.find('>') != text.npos) {
    std::string value(text.substr(kOpening.size(), text.find('>') - kOpening.size()));
    // So that a quoted value reads like a bare one.
    std::erase_if(value, [](char c) { return c == '"' || c == '\'' || c == '/' || c == ' '; });
    const std::optional<Color> color = ParseColor(value);
    // The text is still whole here, so the tag shows as written.
    if (!color) return false;
    colors.push_back(*color);
  } else {
    return false;
  }
  text.remove_prefix(text.find('>') + 1);
  return true;
}

}  // namespace

std::vector<Letter> Markup::Parse(std::string_view text) {
  std::vector<Letter> letters;
  std::vector<Color> colors;
  while (!text.empty()) {
    if (!TakeTag(text, colors))
      letters.push_back({TakeCharacter(text), colors.empty() ? std::nullopt : std::optional(colors.back())});
  }
  return letters;
}

std::string Markup::Strip(std::string_view text) {
  std::string plain;
  std::vector<Color> colors;
  while (!text.empty()) {
    if (TakeTag(text, colors)) continue;
    // Bytes will do, since '<' never occurs inside a longer UTF-8 character.
    plain += text.front();
    text.remove_prefix(1);
  }
  return plain;
}
