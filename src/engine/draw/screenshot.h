#pragma once

#include <string>

#include "engine/draw/render/bitmap.h"

// The stage as it is now, drawn at the screen's size. It needs no display.
class Screenshot {
 public:
  static Screenshot Take();

  Cell Size() const { return picture_.Size(); }
  // Counted from the bottom left, like every screen point.
  Color At(Cell pixel) const;
  // Throws when the file cannot be written.
  void SavePng(const std::string& file) const;

 private:
  Bitmap picture_;
};
