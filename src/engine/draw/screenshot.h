#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

// The stage as it is now, drawn at the screen's size. It needs no display.
class Screenshot {
 public:
  static Screenshot Take();

  Cell Size() const { return size_; }
  // Counted from the bottom left, like every screen point.
  Color At(Cell pixel) const;
  // Throws when the file cannot be written.
  void SavePng(const std::string& file) const;

 private:
  Cell size_{};
  std::vector<uint32_t> pixels_;
};
