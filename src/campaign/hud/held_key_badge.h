#pragma once

#include <vector>

#include "campaign/pickups/gates.h"

// A gate's key over the map while the player holds it and its gate still stands, so that one who said no at
// the gate, or comes back another day, knows that the way is open.
class HeldKeyBadge : public Component {
 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<Object> goBadge;
  std::vector<Ref<CampaignLockGate>> gates;

  FIELDS(HeldKeyBadge, goBadge)
};
