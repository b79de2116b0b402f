#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"

// Which small cells of the screen lie behind something opaque. It errs towards "still in sight".
class Coverage {
 public:
  void Reset(const Bounds& screen);
  // Both take boxes that lie on the screen.
  void Add(const Bounds& opaque);
  // A box around all of that one that is in sight; nothing when none of it is.
  std::optional<Bounds> InSight(const Bounds& box) const;

 private:
  Bounds screen_;
  float cellsPerPixel_ = 1;
  Cell size_{};
  std::vector<uint8_t> cells_;
};
