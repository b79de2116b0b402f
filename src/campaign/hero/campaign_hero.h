#pragma once

#include <vector>

#include "battle/units/unit_views.h"
#include "campaign/hero/object_teleport.h"
#include "engine/animation/rig.h"
#include "engine/draw/particles.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/trigger.h"
#include "framework/events/event_dispatcher.h"
#include "framework/screen/click_checkers.h"

class FogController;

namespace Game::Campaign {

// Walks the map to wherever the player taps, and stops at whatever he touches. After a fight he is back
// where it began. Sent against something that he is touching already, he touches it again, so a guard that
// was turned down takes one more tap and no walk away and back.
class CampaignHero : public Component, public IAlive, public IObjectTeleport, public TriggerListener {
 public:
  static constexpr const char* STR_Walk = "Walk";
  static constexpr const char* STR_Idle = "Idle";

  int HpRemainning() const override { return HpMax(); }
  int HpMax() const override { return 100; }

  float TimeTele() const override { return 0.2f; }
  void Teleport(Vec3 position) override { PlaceAt(position, TimeTele()); }
  void StopAutoPath() { _targetPos = Position(); }

  void OnTriggerEnter(Trigger& other) override;
  void OnTriggerExit(Trigger& other) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override { subscriptions_.Clear(); }
  void OnUpdate() override;

  void SavePosition();
  void PlaceAt(Vec3 position, float restSeconds);
  void SetTargetPosition();
  void NoteWhatIsInTheWay(Vec3 target);
  void TouchAgain();
  void FaceTheWay();

  Ref<Particles> ptsMoveTarget;

  Ref<Rig> _skeletonAnimation;
  Ref<NavAgent> _agent;
  Ref<FogController> _fogController;
  Ref<UIRaycastBlockChecker> _uiBlockChecker;
  float _originScaleX = 1;
  bool _isLeft = true;
  // A destination that the agent has yet to hear of; zero for none.
  Vec3 _targetPos{};
  Vec3 _nextPos{};
  std::vector<Ref<Trigger>> touching_;
  // The one of them that this walk leads into.
  Ref<Trigger> pressing_;
  Subscriptions subscriptions_;

  FIELDS(CampaignHero, ptsMoveTarget, kInspectOnly, _skeletonAnimation, _agent, _isLeft, _targetPos, _nextPos)
};

}  // namespace Game::Campaign

using Game::Campaign::CampaignHero;
