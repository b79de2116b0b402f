#pragma once

#include <optional>
#include <string>

#include "battle/animation/anim_event_checker.h"
#include "battle/effects/aoe_particle.h"
#include "battle/skills/hero_indicator.h"
#include "battle/units/unit_hero.h"
#include "engine/draw/sprite.h"

class IProgress;

class IHeroSkillData {
 public:
  virtual const std::string& SkillName() const = 0;
  virtual const Sprite* Icon() const = 0;
  virtual const std::string& Des() const = 0;
  virtual float CdTime() const = 0;

 protected:
  ~IHeroSkillData() = default;
};

// A hero's skill. It cools down; becomes active, by itself or by a tap on the hero; is aimed, at the
// hero's target or by dragging; and is released at the "Skill" event of the hero's clip.
// Its numbers are those of the skill on the hero's card whose title is `skillName`.
class HeroSkillActive : public Component, public IUnitCreateFx, public IHeroSkillData, public IAnimationEventListener {
 public:
  const std::string& SkillName() const final { return skillName; }
  const Sprite* Icon() const final { return icon; }
  const std::string& Des() const final { return des; }
  float CdTime() const final { return _timeSkillCd; }

  bool IsTeamA() const final { return _unit->IsTeamA(); }
  Vec3 Position() const final { return Owner().Position(); }
  // Being weakened does not lessen it.
  ActionData CreateActionData() const final;
  int GetKnockBackForce() const final { return _knockbackForce; }

  void AnimEventSkill() override;

  void UpdateSkillData();
  // The cooldown is over.
  virtual bool CanPerformSkill() const;
  void CastSkillAuto();
  void CastSkillManual();
  // Aims at the pointer as it goes down.
  virtual void SelectTargetManual();

  void Check(Findings& findings) const override;

 protected:
  virtual bool RequireUseSkill() const { return IsHeroAlive() && _unit->GetCurrTarget(); }
  virtual bool RequireUseManual() const;
  virtual void OnClickHero() { ActiveSkill(); }
  virtual void ActiveSkill();

  virtual void ShowIndicator();
  virtual void SelectTargetAuto();
  virtual void ReleaseDragOnTargetManual();

  virtual void PerformReleaseSkill(Vec3 posTarget);
  virtual void StopRelease();
  virtual void PreReleaseSkill(Vec3 posTarget);
  virtual void StartCooldown();
  virtual void ReleaseSkill() {}

  Ref<AoeParticle> aoeParticle;
  AttackEffect _effect = AttackEffect::None;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;

  bool IsHeroAlive() const { return _unit && _unit->IsAlive(); }
  void HideIndicator();

  bool _disableSkill = false;
  std::string skillName;
  const Sprite* icon = nullptr;
  std::string des;
  bool _isAutoCast = true;
  bool _isAutoTarget = true;
  // The box in which a tap counts as one on the hero.
  float offsetY = 0.5f;
  float offsetX = 0;
  float heroHeigh = 1;
  float heroWidth = 1;

  float _timeSkillCd = 10;
  int _knockbackForce = 3;
  float _scaleAttack = 2;

  float _lastTimeReleaseSkill = -kInfinity;
  // Active and showing is aiming; active alone is casting.
  bool _isActiveSkill = false;
  bool _isShowingIndicator = false;

  Ref<UnitHero> _unit;
  Ref<IUnitAttacker> _unitAttacker;
  Ref<AnimEventChecker> _animEventChecker;
  Ref<HeroIndicator> _heroIndicator;
  Ref<IProgress> _progress;
  std::optional<UnitSpineAdapter> _animator;

  FIELDS(HeroSkillActive, _disableSkill, skillName, icon, des, aoeParticle, _isAutoCast, offsetY, offsetX, heroHeigh,
         heroWidth, _isAutoTarget, kInspectOnly, _effect, _timeSkillCd, _knockbackForce, _scaleAttack, _isActiveSkill,
         _isShowingIndicator, _lastTimeReleaseSkill)
};

namespace InGame::Campaign {

// Plain damage to every opponent in its area, around the point it was aimed at.
class HeroSkillRelicSword : public HeroSkillActive {
 protected:
  void PreReleaseSkill(Vec3 aim) override {
    HeroSkillActive::PreReleaseSkill(aim);
    posTarget = aim;
  }
  void ReleaseSkill() override { aoeParticle->Play(posTarget, _effect, UnitType::None); }

 private:
  Vec3 posTarget{};
};

}  // namespace InGame::Campaign
