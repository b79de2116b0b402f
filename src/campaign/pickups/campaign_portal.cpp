/*
 * Moves a traveller from the trigger it enters to the other one: each trigger reports the entry to
 * the portal, which picks the end that did not report.
 */
#include "campaign/pickups/campaign_portal.h"

void TeleportReporter::OnTriggerEnter(Trigger& other) {
  const auto traveller = other.Owner().Get<IObjectTeleport>();
  if (_isDisable || !traveller) return;
  for (const auto& listener : _listenerReporters) listener->OnReport(*this, *traveller);
}

void CampaignPortal::OnCreate() {
  CampaignUnit::OnCreate();
  triggerReporter = Owner().Child(0).Get<IReporter>();
  triggerReporter2 = Owner().Child(1).Get<IReporter>();
  triggerReporter->Init(*this);
  triggerReporter2->Init(*this);
}

void CampaignPortal::OnReport(IReporter& reporter, IObjectTeleport& goTeleport) {
  if (!isActive) return;
  // Both ends go quiet before the move, because arriving enters the far trigger, which would
  // otherwise send the traveller straight back.
  triggerReporter->DisableTrigger();
  triggerReporter2->DisableTrigger();
  goTeleport.Teleport((triggerReporter == &reporter ? triggerReporter2 : triggerReporter)->GetPos());
  Flourish();
}
