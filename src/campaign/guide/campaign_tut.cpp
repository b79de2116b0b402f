/*
 * Leads the hero from target to target. The index of the current one lives in the preferences
 * under the chapter's key; the update advances it when he comes within reach, and the late update
 * turns the arrow.
 */
#include "campaign/guide/campaign_tut.h"

#include "campaign/hero/campaign_hero.h"
#include "data/config/dynamic_value.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"

std::string CampaignTut::PrefKey() { return STR_Campaigntut + std::to_string(DynamicValue::Get().SelectedChapterId); }
int CampaignTut::TargetIndex() { return Prefs::GetInt(PrefKey(), 0); }
void CampaignTut::SetTargetIndex(int index) { Prefs::SetInt(PrefKey(), index); }

void CampaignTut::OnCreate() {
  _hero = FindFirst<CampaignHero>();
  if (!Owner().Children().empty()) _groupTut = &Owner().Child(0);
  if (!_hero || !_groupTut || tfTargets.empty()) return Log::Error("Campaign Tut setup error");

  AimAt(TargetIndex());
  if (!_isStartTut) return;
  // As a child of the hero the arrow travels with him, so later only its angle needs setting.
  _groupTut->SetParent(&_hero->Owner());
  _groupTut->localPosition = {};
}

void CampaignTut::AimAt(int index) {
  // An index equal to the number of targets means finished: with three targets, that is 3.
  _isStartTut = index >= 0 && index < std::ssize(tfTargets);
  if (_isStartTut) curTargetPos = tfTargets[static_cast<size_t>(index)]->Position();
}

void CampaignTut::OnUpdate() {
  if (!_isStartTut || glm::distance(_hero->Position(), curTargetPos) >= FLOAT_Distance_Reach_Target) return;
  SetTargetIndex(TargetIndex() + 1);
  AimAt(TargetIndex());
  if (!_isStartTut) Log::Info("End Campaign Tut");
}

void CampaignTut::OnLateUpdate() {
  if (!_isStartTut) return;
  const Vec3 way = curTargetPos - _hero->Position();
  if (glm::length(way) > FLOAT_Distance_Reach_Target) _groupTut->SetAngle(ToDegrees(std::atan2(way.y, way.x)));
}
