/*
 * Draws one milestone and lets the player claim it. Init ties the element to a manager and a
 * milestone; from then on a timer asks the manager for the state, so points earned elsewhere show
 * up without an event. A tap claims through the manager, redraws, and then tells the owner.
 */
#pragma once

#include "engine/animation/tween.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/util/clock_timer.h"
#include "lobby/missions/mission_interfaces.h"

namespace MyLib::Module {

// A milestone on the points bar. It watches the points by itself, and shakes while it can be claimed.
template <std::derived_from<ProgressRewardData> TProgress>
class DailyProgressElementBase : public Component {
 public:
  // Only the addresses are kept, so the manager and the milestone must outlive this element. Call
  // it before the first timed update, which follows both pointers.
  void Init(IDailyProgressManager<TProgress>& manager, const TProgress& questData, Action OnClaimReward) {
    _manager = &manager;
    _progressRewardData = &questData;
    InitUI();
    _OnClaimReward = std::move(OnClaimReward);
  }

 protected:
  void OnCreate() override {
    btnCollect->onClick.Add(this, [this] { OnClickCollect(); });
    _clockTimer = {Time::Now(), 0.2f};
  }

  virtual void InitUI() {
    imgIcon->SetSprite(_progressRewardData->icon);
    tmpRequirePoint->SetText(std::to_string(_progressRewardData->requireProgress));
    UpdateIconState();
    goClear->SetActive(!_manager->AvailableProgressReward(_progressRewardData->id));
  }

 private:
  void OnUpdate() override {
    if (!_clockTimer.IsWaitEnough()) return;
    _clockTimer.SetTimeCurrent();
    UpdateIconState();
  }

  // The manager decides whether the claim counts. The redraw and the callback follow even when it
  // refuses, so the callback is no proof of a payout.
  void OnClickCollect() {
    _manager->ClaimProgressReward(_progressRewardData->id);
    InitUI();
    if (_OnClaimReward) _OnClaimReward();
  }

  // There are three states: a claimed milestone hides its icon, one short of points shows it
  // still, and one that can be claimed shakes it.
  void UpdateIconState() {
    Object& icon = imgIcon->Owner();
    icon.SetActive(_manager->AvailableProgressReward(_progressRewardData->id));
    if (!_manager->CanCollectProgressReward(_progressRewardData->id)) {
      Tweens::Kill(icon.Id());
    } else if (!std::exchange(_isShake, true)) {
      // The exchange lets this start once; otherwise the 0.2-second timer would pile up five
      // endless shakes a second.
      Tweens::Shake(icon, 1, 3).Loops(Tween::kForever).Id(icon.Id());
    }
  }

  Ref<Image> imgIcon;
  Ref<Text> tmpRequirePoint;
  Ref<Object> goClear;
  Ref<Button> btnCollect;

  const TProgress* _progressRewardData = nullptr;
  IDailyProgressManager<TProgress>* _manager = nullptr;
  Action _OnClaimReward;
  ClockTimer _clockTimer;
  bool _isShake = false;

  FIELDS(DailyProgressElementBase, imgIcon, tmpRequirePoint, goClear, btnCollect, kInspectOnly, _progressRewardData,
         _isShake)
};

}  // namespace MyLib::Module

class DailyProgressRewardElement : public MyLib::Module::DailyProgressElementBase<GameProgressRewardData> {};
