/*
 * Loads sprites from SVG files and keeps them for the run. Find loads a file on first need; Load
 * reads the box, slice and plan from the root tag, and AddLayers makes a further sprite of each
 * top-level group with an id, found under the file's path, a # and that id. A small tag scanner
 * serves both, and the drawing itself is passed on as text.
 */
#include "engine/draw/sprite.h"

#include <fmt/core.h>

#include <array>
#include <deque>
#include <sstream>
#include <unordered_map>

#include "engine/content/documents.h"
#include "engine/core/per_run.h"

namespace {

// One <...> of an SVG file. The rasteriser reads the drawing; we need only a few attributes.
struct Tag {
  // A view into the file's text with both angle brackets, valid only while that text lives. The
  // offsets count from where the scanned text starts, and end is one past the tag.
  std::string_view text;
  size_t begin = 0, end = 0;

  bool Closes() const { return text.starts_with("</"); }
  bool IsLeaf() const { return text.ends_with("/>"); }
  // In a closing tag the slash ends the name at once, so it matches no name.
  bool Is(std::string_view name) const { return text.substr(1, text.find_first_of(" \t\r\n/>", 1) - 1) == name; }

  // A match must follow white space, so a search for id passes over data-id. Either kind of quote
  // will do, and an absent attribute gives an empty view.
  std::string_view Attribute(const std::string& name) const {
    for (size_t at = 0; (at = text.find(name + '=', at + 1)) != text.npos;) {
      if (!std::isspace(static_cast<unsigned char>(text[at - 1]))) continue;
      const size_t quote = at + name.size() + 1;
      return text.substr(quote + 1, text.find(text[quote], quote + 1) - quote - 1);
    }
    return {};
  }

  // The renderer writes an <svg> of its own; the strokes and fills that the file's set must still be inherited.
  std::string AsGroupAround(const std::string& markup) const {
    return "<g" + std::string(text.substr(text.find_first_of(" \t\r\n>"))) + markup + "</g>";
  }
};

// Skips comments, declarations and processing instructions. A comment ends only at its own closing
// mark, since it may hold whole tags.
std::optional<Tag> NextTag(std::string_view svg, size_t from) {
  for (size_t begin; (begin = svg.find('<', from)) != svg.npos;) {
    const std::string_view rest = svg.substr(begin);
    from = svg.find(rest.starts_with("<!--") ? "-->" : ">", begin);
    if (from == svg.npos) break;
    if (!rest.starts_with("<!") && !rest.starts_with("<?"))
      return Tag{rest.substr(0, from + 1 - begin), begin, from + 1};
  }
  return std::nullopt;
}

// Zeros when the attribute is absent.
template <size_t Count>
std::array<float, Count> Numbers(const Tag& tag, const std::string& attribute, const Place& place) {
  std::array<float, Count> numbers{};
  std::string text(tag.Attribute(attribute));
  if (text.empty()) return numbers;
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  for (float& number : numbers) {
    // Too few numbers are an error; further ones are ignored.
    if (!(stream >> number)) throw ContentError(place, fmt::format("{} takes {} numbers", attribute, Count));
  }
  return numbers;
}

}  // namespace

class SpriteLibrary {
 public:
  const Sprite* Find(const std::string& path) {
    if (!sprites_.contains(path)) {
      // Without a # this is the whole path. Loading the file also stores its layers, so the second
      // lookup can find them.
      const std::string whole = path.substr(0, path.find('#'));
      if (!sprites_.contains(whole)) Load(whole);
    }
    const auto found = sprites_.find(path);
    return found == sprites_.end() ? nullptr : &found->second;
  }

 private:
  void Load(const std::string& path) {
    const std::optional<std::string> svg = Documents::ReadFile(path + ".svg");
    if (!svg) return;
    // A deque does not move its strings as it grows, so earlier places stay valid.
    const Place place{files_.emplace_back(path + ".svg"), 1};
    const std::optional<Tag> root = NextTag(*svg, 0);
    const size_t end = svg->rfind("</svg>");
    if (!root || !root->Is("svg") || end == svg->npos) throw ContentError(place, "this is no SVG picture");

    const auto [x, y, width, height] = Numbers<4>(*root, "viewBox", place);
    if (width <= 0 || height <= 0) throw ContentError(place, "a sprite needs a viewBox");
    const auto [left, top, right, bottom] = Numbers<4>(*root, "data-slice", place);
    if (left + right > width || top + bottom > height) throw ContentError(place, "data-slice is wider than the sprite");

    Sprite sprite;
    sprite.SetOrigin(path, place);
    // SVG counts y downwards, sprites upwards: a viewBox of 0 0 40 20 gives a box from (0, -20) to
    // (40, 0).
    sprite.box_ = {{x, -y - height}, {x + width, -y}};
    sprite.slice_ = {left, top, right, bottom};
    sprite.plan_ = root->Attribute("data-plan");
    const std::string markup = svg->substr(root->end, end - root->end);
    sprite.markup_ = root->AsGroupAround(markup);
    // Comes before Keep, which moves the sprite away.
    AddLayers(sprite, *root, markup);
    Keep(std::move(sprite));
  }

  void AddLayers(Sprite& whole, const Tag& root, std::string_view markup) {
    std::string definitions;
    Tag top;
    int depth = 0;
    // Depth 0 means that the next tag starts a top-level element. A group around one leaf goes
    // through depths 1, 1 and 0, and back at 0 the element is complete.
    for (auto tag = NextTag(markup, 0); tag; tag = NextTag(markup, tag->end)) {
      if (depth == 0) top = *tag;
      if (!tag->IsLeaf()) depth += tag->Closes() ? -1 : 1;
      if (depth > 0) continue;

      const std::string_view element = markup.substr(top.begin, tag->end - top.begin);
      const std::string id(top.Attribute("id"));
      // A layer gets only the definitions that stand before it in the file.
      if (top.Is("defs")) definitions += element;
      if (!top.Is("g") || id.empty()) continue;

      Sprite layer;
      layer.SetOrigin(whole.Path() + '#' + id, whole.Where());
      layer.box_ = whole.box_;
      layer.slice_ = whole.slice_;
      layer.markup_ = root.AsGroupAround(definitions + std::string(element));
      const auto [x, y] = Numbers<2>(top, "data-pivot", whole.Where());
      whole.layers_.push_back({id, {x, -y}, Keep(std::move(layer))});
    }
  }

  // The map does not move its entries when it grows, so the returned address stays valid. If the
  // path is taken already, the first sprite stays and its address is returned.
  const Sprite* Keep(Sprite sprite) {
    sprite.index_ = sprites_.size();
    const std::string path = sprite.Path();
    return &sprites_.emplace(path, std::move(sprite)).first->second;
  }

  std::unordered_map<std::string, Sprite> sprites_;
  // What the sprites' places point into.
  std::deque<std::string> files_;
};

const Sprite* Sprite::Find(const std::string& path) { return PerRun<SpriteLibrary>().Find(path); }
