/*
 * Shows the badge while any gate found at the start still exists and reports its key as held.
 */
#include "campaign/hud/held_key_badge.h"

#include <algorithm>

void HeldKeyBadge::OnStart() { gates = FindAll<CampaignLockGate>(); }

void HeldKeyBadge::OnUpdate() {
  const bool held =
      std::ranges::any_of(gates, [](const Ref<CampaignLockGate>& gate) { return gate && gate->IsKeyHeld(); });
  if (goBadge->IsActiveSelf() != held) goBadge->SetActive(held);
}
