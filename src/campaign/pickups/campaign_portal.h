#pragma once

#include <vector>

#include "campaign/hero/object_teleport.h"
#include "campaign/objects/campaign_unit.h"

class IListenerReporter;

// One end of a portal.
class IReporter {
 public:
  virtual void Init(IListenerReporter& listener) = 0;
  virtual Vec3 GetPos() const = 0;
  // Until something next leaves it.
  virtual void DisableTrigger() = 0;

 protected:
  ~IReporter() = default;
};

class IListenerReporter {
 public:
  virtual void OnReport(IReporter& reporter, IObjectTeleport& goTeleport) = 0;

 protected:
  ~IListenerReporter() = default;
};

// Tells its listeners of whatever steps in that can be carried.
class TeleportReporter : public Component, public IReporter, public TriggerListener {
 public:
  void Init(IListenerReporter& listener) override { _listenerReporters.emplace_back(&listener); }
  Vec3 GetPos() const override { return Position(); }
  void DisableTrigger() override { _isDisable = true; }

  void OnTriggerEnter(Trigger& other) override;
  void OnTriggerExit(Trigger&) override { _isDisable = false; }

 private:
  void OnDisable() override { _listenerReporters.clear(); }

  std::vector<Ref<IListenerReporter>> _listenerReporters;
  bool _isDisable = false;

  FIELDS(TeleportReporter, kInspectOnly, _isDisable)
};

// Carries the hero between its first two children. He must step out of an end before it takes him back.
class CampaignPortal : public CampaignUnit, public IListenerReporter {
 public:
  void OnReport(IReporter& reporter, IObjectTeleport& goTeleport) override;

 private:
  void OnCreate() override;

  Ref<IReporter> triggerReporter, triggerReporter2;
};
