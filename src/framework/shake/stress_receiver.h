#pragma once

#include "engine/core/object.h"

// Shakes its object by smooth noise while it has trauma, which fades at 1 a second. It applies only the
// change in its offsets, so whatever else moves the object still does.
class StressReceiver : public Component {
 public:
  void InduceStress(float Stress) { _trauma = Clamp01(_trauma + Stress); }
  float Trauma() const { return _trauma; }

  // A higher one makes the shake fade sooner.
  float TraumaExponent = 1;
  Vec3 MaximumAngularShake{5, 5, 5};
  Vec3 MaximumTranslationShake{0.75f, 0.75f, 0.75f};

 private:
  void OnUpdate() override;

  float _trauma = 0;
  Vec3 _lastPosition{}, _lastRotation{};

  FIELDS(StressReceiver, TraumaExponent, MaximumAngularShake, MaximumTranslationShake, kInspectOnly, _trauma)
};
