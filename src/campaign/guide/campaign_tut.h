#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

// An arrow that the hero carries, which points at one target after another. Its first child is the arrow.
// How far it has led is kept per chapter, so a guide that was finished does not come back.
class CampaignTut : public Component {
 public:
  static constexpr const char* STR_Campaigntut = "campaigntut";
  static constexpr float FLOAT_Distance_Reach_Target = 1;

  bool IsRunning() const { return _isStartTut; }
  static std::string PrefKey();
  static int TargetIndex();
  static void SetTargetIndex(int index);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  // Ends the guide when there is no such target.
  void AimAt(int index);

  std::vector<Ref<Object>> tfTargets;

  Vec3 curTargetPos{};
  bool _isStartTut = false;
  Ref<Component> _hero;
  Ref<Object> _groupTut;

  FIELDS(CampaignTut, tfTargets, kInspectOnly, curTargetPos, _isStartTut, _groupTut)
};

// The arrow's picture, which goes once it has nothing left to point at.
class GuideArrow : public Component {
  void OnLateUpdate() override {
    if (!guide->IsRunning()) Owner().SetActive(false);
  }

  Ref<CampaignTut> guide;

  FIELDS(GuideArrow, guide)
};
