#pragma once

#include <optional>
#include <vector>

#include "engine/physics/shape.h"

// An area that reports what touches it to the TriggerListeners on its object.
//   Trigger: {radius: 0.3, moving: true}
//   Trigger: {size: [1.2, 1.2], offset: [0, 0.2]}
// Contacts are tested at each fixed step, between live triggers of which at least one is `moving`.
// Something that travels, up to 15 units a second, touches all that lies on its way however long the
// frame; something that jumps farther has teleported, and touches only where it lands.
class Trigger : public ShapedComponent {
 public:
  bool Contains(Vec2 point) const { return WorldShape().Contains(point); }
  // The live triggers over a point in the world, in the order they became live.
  static std::vector<Ref<Trigger>> AllAt(Vec2 point);

  // For the loop.
  static void StepAll();

  bool moving = false;

 private:
  friend class Contacts;

  void OnEnable() override;
  void OnDisable() override;

  // Where the last step found it.
  std::optional<Vec2> lastCenter_;
  Roster<Trigger>::Seat seat_;

  FIELDS(Trigger, moving)
};

// For live components beside a Trigger. Both sides hear of a contact once, even if the first to hear
// switches its trigger off. A contact also exits when either trigger is disabled or deactivated; one
// that is destroyed just ends.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Trigger& other) = 0;
  virtual void OnTriggerExit(Trigger& /*other*/) {}

 protected:
  ~TriggerListener() = default;
};
