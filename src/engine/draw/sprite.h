#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"

// Everything that is drawn is measured in art units: those of the SVG files, but with y up. Under a
// canvas one is a canvas unit; in the world there are this many to a world unit.
inline constexpr float kArtUnitsPerWorldUnit = 100;

// A picture: an SVG file under assets/, whose point (0,0) is its pivot. Finding one reads only its
// measures, so the rules run without a renderer; a Painter makes the pixels when it first draws it.
class Sprite : public Asset {
 public:
  // The rim that keeps its size when the sprite is stretched: data-slice="left top right bottom".
  struct Slice {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Slice&) const = default;
  };

  // One top-level <g id="..." data-pivot="x y"> of the file.
  struct Layer {
    std::string id;
    // In art units, y up.
    Vec2 pivot{};
    // The layer alone. It keeps the whole file's box and origin, so layers drawn alike line up.
    const Sprite* sprite = nullptr;
  };

  // "Art/Icons/Star", or "Art/Units/Soldier_Spearman#head" for one layer. Null when there is none; a
  // malformed file throws a ContentError.
  static const Sprite* Find(const std::string& path);

  // Around the pivot, in art units.
  const Bounds& Box() const { return box_; }
  Vec2 Size() const { return box_.Size(); }
  const Slice& Rim() const { return slice_; }
  bool IsSliced() const { return slice_ != Slice{}; }

  // In drawing order.
  const std::vector<Layer>& Layers() const { return layers_; }
  // The path of a figure's body plan (data-plan), or nothing.
  const std::string& Plan() const { return plan_; }

  // For the renderer: the elements inside <svg>, and a small number that no other sprite of the run has.
  const std::string& Markup() const { return markup_; }
  size_t Index() const { return index_; }

 private:
  friend class SpriteLibrary;

  Bounds box_;
  Slice slice_;
  std::vector<Layer> layers_;
  std::string plan_;
  std::string markup_;
  size_t index_ = 0;
};
