#pragma once

#include "engine/draw/cell_layer.h"
#include "engine/draw/contour.h"

// Draws its tiles as one smooth, rounded shape in `color`: a road, a lake, a patch of darker grass.
// Tiles that touch only at a corner are joined.
//   GroundLayer: {rows: [...], color: "#edd39a", edgeColor: "#d6b070", order: -9000}
class GroundLayer : public CellLayer {
 public:
  void Draw(Painter& painter, const Affine& toScreen) override;

  Color edgeColor;
  // In art units; 0 for no edge.
  float edgeWidth = 8;

 private:
  void OnTilesChanged() override { shape_.reset(); }
  Contour TraceShape() const;

  std::optional<Contour> shape_;

  FIELDS(GroundLayer, edgeColor, edgeWidth)
};
