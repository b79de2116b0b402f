#pragma once

#include <string>

#include "engine/core/object.h"

class ICampaignMessage;

// A map object that asks before it acts.
class IActivyMessage {
 public:
  // False when its object carries no message.
  Ref<ICampaignMessage> CampaignMessage() const { return _CampaignMessage; }
  virtual void Accept() = 0;
  virtual void Deny() {}

 protected:
  ~IActivyMessage() = default;
  void TakeMessageOf(const Object& object);

  Ref<ICampaignMessage> _CampaignMessage;
};

// The words of a map object. `extend` takes the place of "{0}".
class ICampaignMessage {
 public:
  virtual void Init(IActivyMessage& unit) = 0;
  // The question. OK accepts, Cancel denies.
  virtual void OpenMess(const std::string& extend, bool allowCancel) = 0;
  // Why it cannot be done. OK denies.
  virtual void OpenMess2(const std::string& extend) = 0;

 protected:
  ~ICampaignMessage() = default;
};

// Says them in the alert.
class ActivityMessage : public Component, public ICampaignMessage {
 public:
  void Init(IActivyMessage& unit) override { _unit = &unit; }
  void OpenMess(const std::string& extend, bool allowCancel) override;
  void OpenMess2(const std::string& extend) override;

  void Check(Findings& findings) const override;

 private:
  Action Answer(void (IActivyMessage::*answer)()) const;

  // Terms.
  std::string _messScript, _messScript2;
  Ref<IActivyMessage> _unit;

  FIELDS(ActivityMessage, _messScript, _messScript2)
};
