#pragma once

#include <vector>

#include "campaign/objects/activity_message.h"
#include "campaign/objects/campaign_unit.h"
#include "data/rewards/boxes.h"

class IRequireResourcesToActive {
 public:
  virtual const std::vector<ConsumableBoxData>& RequireResource() const = 0;

 protected:
  ~IRequireResourcesToActive() = default;
};

// A map object with a price, which may be nothing. With a message beside it, it asks before it takes one.
class CampaignActivity : public CampaignUnit, public IActivyMessage, public IRequireResourcesToActive {
 public:
  const std::vector<ConsumableBoxData>& RequireResource() const override { return _requireResource; }
  // The harder modes replay a chapter for its fights and its loot; every other activity leaves.
  virtual bool IsInEveryMode() const { return false; }

  // Pays, then acts.
  void Accept() override;
  virtual void ActiveActity() { RemoveUnitOnMap(); }
  // Asks, refuses or acts, as the price and the message have it.
  virtual void ShowMess();
  // "5xGOLD,2xTORCH_LIGHT,"
  virtual std::string GetStringRequire() const;
  virtual bool CheckRequire() const;
  virtual void DeleteRequireItem();

 protected:
  void OnCreate() override;
  void OnTriggerTarget() override { ShowMess(); }

 private:
  std::vector<ConsumableBoxData> _requireResource;

  FIELDS(CampaignActivity, _requireResource)
};
