/*
 * Each late update takes one step of the skill: while idle it looks for a reason to become active,
 * and while active for a target or a pointer release. PerformReleaseSkill then either starts the
 * clip and the cooldown or calls the skill off. The effect waits for AnimEventSkill, which calls
 * ReleaseSkill, the hook where a subclass does its work, and makes the skill idle again.
 * _isActiveSkill and _isShowingIndicator carry the state between these calls.
 */
#include "battle/skills/hero_skill_active.h"

#include "data/game_data.h"
#include "engine/content/findings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/pointer.h"
#include "framework/screen/circle_progress.h"
#include "framework/util/extentions.h"

void HeroSkillActive::OnCreate() {
  _animEventChecker = Owner().GetInChildren<AnimEventChecker>();
  _animator.emplace(*Owner().GetInChildren<Rig>());
  _unitAttacker = Owner().Get<IUnitAttacker>();
  _unit = Owner().Get<UnitHero>();
  _progress = Owner().GetInChildren<IProgress>();
  _heroIndicator = Owner().Get<HeroIndicator>();
  aoeParticle->Init(this);
}

void HeroSkillActive::OnStart() {
  _animEventChecker->Register(this);
  HideIndicator();
  // The card's cooldown must be in place before StartCooldown hands it to the progress display.
  // The skill thus starts out cooling down, not ready.
  UpdateSkillData();
  StartCooldown();
}

void HeroSkillActive::UpdateSkillData() {
  const auto* card = dynamic_cast<const HeroCardData*>(GameData::StaticData().CardData.GetData(_unit->UnitId()));
  if (!card) return;
  for (const HeroSkillData* entry : card->HeroSkills) {
    const auto* skill = dynamic_cast<const HeroSkillActiveData*>(entry);
    // The loop does not stop at a match, so of two entries with this title the last one wins. With
    // no match the default numbers stay.
    if (!skill || skill->Title != skillName) continue;
    _effect = skill->AttackEffect;
    _timeSkillCd = skill->Cd;
    _knockbackForce = skill->KnockbackForce;
    _scaleAttack = skill->ScaleAttack;
  }
}

ActionData HeroSkillActive::CreateActionData() const {
  // The result is rounded down: a scale of 2.5, an attack of 33 and a bonus of 1 give 82.5, so 82.
  return {_unit->UnitType(), FloorToInt(_scaleAttack * static_cast<float>(_unit->Attack()) * _unit->ScaleSkillBonus())};
}

void HeroSkillActive::OnLateUpdate() {
  if (_disableSkill) return;
  if (!_isActiveSkill) return _isAutoCast ? CastSkillAuto() : CastSkillManual();
  if (_isAutoTarget) return SelectTargetAuto();
  ShowIndicator();
  ReleaseDragOnTargetManual();
}

bool HeroSkillActive::CanPerformSkill() const { return _timeSkillCd < Time::Now() - _lastTimeReleaseSkill; }

bool HeroSkillActive::RequireUseManual() const { return Input::PointerPressed() && CanPerformSkill() && IsHeroAlive(); }

void HeroSkillActive::CastSkillAuto() {
  if (CanPerformSkill()) ActiveSkill();
}

void HeroSkillActive::CastSkillManual() {
  if (!RequireUseManual()) return;
  if (Extentions::CheckClickArea(PointerOnField(), Position(), heroWidth, heroHeigh, offsetY, offsetX)) OnClickHero();
}

void HeroSkillActive::ActiveSkill() {
  if (RequireUseSkill()) _isShowingIndicator = _isActiveSkill = true;
}

void HeroSkillActive::ShowIndicator() {
  if (_isShowingIndicator && _heroIndicator) _heroIndicator->Show();
}

void HeroSkillActive::HideIndicator() {
  if (_heroIndicator) _heroIndicator->Hide();
}

void HeroSkillActive::SelectTargetAuto() {
  // The skill stays active while its clip plays, and the cooldown restarted by the release keeps
  // this from firing again on the next frame.
  if (RequireUseSkill() && CanPerformSkill()) PerformReleaseSkill(_unit->GetCurrTarget()->Position());
}

void HeroSkillActive::SelectTargetManual() {
  if (RequireUseManual()) PerformReleaseSkill(PointerOnField());
}

void HeroSkillActive::ReleaseDragOnTargetManual() {
  if (Input::PointerReleased() && !Ui::IsPointerOverUi() && CanPerformSkill() && IsHeroAlive())
    PerformReleaseSkill(PointerOnField());
}

void HeroSkillActive::PerformReleaseSkill(Vec3 posTarget) {
  if (RequireUseSkill()) {
    PreReleaseSkill(posTarget);
  } else {
    StopRelease();
  }
  // This is cleared on both paths, because AnimEventSkill ignores the clip's event for as long as
  // the flag is set.
  _isShowingIndicator = false;
}

void HeroSkillActive::StopRelease() {
  _isActiveSkill = false;
  HideIndicator();
}

void HeroSkillActive::PreReleaseSkill(Vec3 /*posTarget*/) {
  HideIndicator();
  if (_unitAttacker) _unitAttacker->DisableAttacker();
  _animator->SetSkill();
  StartCooldown();
}

void HeroSkillActive::StartCooldown() {
  _lastTimeReleaseSkill = Time::Now();
  if (_progress) _progress->StartProgress(_timeSkillCd);
}

void HeroSkillActive::AnimEventSkill() {
  if (!_isActiveSkill || _isShowingIndicator) return;
  ReleaseSkill();
  if (_unitAttacker) _unitAttacker->EnableAttacker();
  _isActiveSkill = false;
}

void HeroSkillActive::Check(Findings& findings) const {
  findings.Require(Owner().Get<UnitHero>() && aoeParticle, Where(), "a skill needs a UnitHero and an aoeParticle");
  AnimEventChecker::Require(findings, *this);
  const Clip* clip = RequireClip(findings, *this, UnitSpineAdapter::STR_Skill);
  // With no event the skill would stay active and the attacker switched off; a second one would
  // find the skill idle and do nothing.
  findings.Require(!clip || clip->CountEvents(AnimEventChecker::STR_Skill) == 1, Where(),
                   Label() + " needs one 'Skill' event in its clip");
}
