#pragma once

// The line up to which the player may drop a squad, as it was last worked out.
class IRectLimitSpawn {
 public:
  virtual ~IRectLimitSpawn() = default;

  virtual bool IsMapVertical() const = 0;
  virtual float LimitX() const = 0;
  virtual float LimitY() const = 0;
};
