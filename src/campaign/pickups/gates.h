#pragma once

#include "campaign/objects/campaign_activity.h"

// Opens once another map object has been taken in the current mode.
class CampaignLockGate : public CampaignUnit, public IActivyMessage {
 public:
  void Accept() override { RemoveUnitOnMap(); }
  // It looks for its own key, whichever it is asked about.
  virtual bool CheckCollectKey(const std::string& keySaveId) const;
  bool HasKey() const { return !keyId.empty() && CheckCollectKey(keyId); }
  // The key is taken and the gate is not yet open.
  bool IsKeyHeld() const { return HasKey() && !IsTaken(); }

  // That object's id. Without one the gate never opens.
  std::string keyId;

 private:
  void OnCreate() override;
  void OnTriggerTarget() override;

  FIELDS(CampaignLockGate, keyId)
};

// What a gate waits for. A key found on the map is easily taken for the arenas' key, so it says what it opens.
class CampaignKey : public CampaignUnit {
  void OnTriggerTarget() override;
};

// Leads back to the lobby.
class EndChapterGate : public CampaignActivity {
  void OnTriggerTarget() override;
};
