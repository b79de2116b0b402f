/*
 * Runs a unit's life from setup to death. Init copies the card's stats and ends in UnitAwake,
 * which readies the attacker and mover, registers the unit with the UnitManager and fills its
 * health. From then on TakeDamage is the path by which hits lower health, and it leads on to Die
 * or FallBack. Die takes the unit out of the registry before destroying its object, so target
 * searches stop finding it.
 */
#include "battle/units/unit.h"

#include "battle/effects/aoe_particle.h"
#include "battle/hud/floating_damage.h"
#include "battle/spawning/battle_templates.h"
#include "battle/units/unit_manager.h"
#include "data/config/dynamic_value.h"
#include "data/config/game_config.h"
#include "engine/content/findings.h"
#include "framework/events/event_dispatcher.h"

namespace InGame::Campaign {
namespace {

using EventDispatcherExtension::PostEvent;

// Stands in for the body radius of a unit whose SizeValue is 0, as scaling 0 would leave it at 0.
constexpr float kUnsetSizeValue = 0.15f;

// The share of the damage that is taken away, not the share that gets through: InsanelyTough
// leaves a fifth.
float ShareResisted(ResistType resist) {
  switch (resist) {
    case ResistType::Strong:
      return 0.45f;
    case ResistType::Resistant:
      return 0.65f;
    case ResistType::InsanelyTough:
      return 0.8f;
    default:
      return 0;
  }
}

}  // namespace

void Unit::OnCreate() {
  // This relies on what Check demands: a first child that is the model, with a Rig in it.
  _unitAnimationAdapter.emplace(*Owner().GetInChildren<Rig>());
  _tfModel = &Owner().Child(0);
  _originScale = _tfModel->localScale;
  _floatingDamage = GameUtil::GetFloatingDamageTemplate();
}

void Unit::Init(bool isTeamA, const UnitStat& unitStat, int64_t unitId, bool isHero, float scaleSize) {
  const Ref<UnitManager> registry = &UnitManager::Instance();
  _unitCounter = registry;
  _unitFinder = registry;
  _unitId = unitId;
  _unitStat = unitStat;
  _isHero = isHero;

  SetHpMax(unitStat.HpMax);
  SetAttack(unitStat.Attack);
  RoleClass_ = unitStat.RoleClass;
  ShieldPoint_ = unitStat.ShieldPoint;
  UnitSize_ = unitStat.UnitSize;
  CdAttack_ = unitStat.AttackCD;
  _moveSpeed = unitStat.MoveSpeed;
  SelfFallbackCount_ = unitStat.SelfFallBackCount;
  UnitType_ = unitStat.UnitLegion;
  // The radius is added before any scaling, so ScaleSizeHandle enlarges both parts. With a radius
  // of 0.5, a card range of 2 and a scale of 2, the reach goes from 2.5 to 5.
  Range_ = SizeValue + unitStat.Range;
  unitResist = {unitStat.ResistType, unitStat.AgainstLegion};
  crowdControl = {unitStat.AttackType, unitStat.AgainstLegion, unitStat.TimesAttackRelease};
  IsTeamA_ = isTeamA;

  ScaleSizeHandle(scaleSize);
  UnitAwake();
}

void Unit::UnitAwake() {
  InitAction();
  FlipTo(!IsTeamA_);
  particleDie = GameConfig::Instance().particleDieDefault;
  _unitCounter->RegisterTeam(*this);
  _lastHpRemainning = HpRemainning_ = RemainningHpStartupByMapProgress(HpMax());
  _beingFreezed = _beingKnockback = _beingSlowed = _beingStuned = false;
}

// Either component may be absent, so later uses of them must test for null as well.
void Unit::InitAction() {
  unitAttacker = Owner().Get<IUnitAttacker>();
  unitMovement = Owner().Get<IUnitMovement>();
  if (unitAttacker) unitAttacker->Init(*this);
  if (unitMovement) unitMovement->Init(*this);
}

void Unit::ScaleSizeHandle(float scaleSize) {
  if (scaleSize <= 1) return;
  ScaleSize(scaleSize);
  ScaleRange(scaleSize);
}

float Unit::ScaleSize(float scale) {
  Owner().localScale *= scale;
  const float before = SizeValue;
  SizeValue = (before == 0 ? kUnsetSizeValue : before) * scale;
  return SizeValue - before;
}

void Unit::FindNewTarget() {
  // The finder can return a dead unit or none at all, hence the test before turning.
  _target = _unitFinder->GetNearestTarget(*this, true);
  if (_target && _target->IsAlive()) FlipTo(Position().x < _target->Position().x);
}

void Unit::FlipTo(bool isLeftSide) {
  // Mirroring negates x, so a repeated call for the same side must do nothing or it would turn the
  // model back.
  if (std::exchange(_isHeadLeftSide, isLeftSide) == isLeftSide) return;
  _originScale.x = -_originScale.x;
  _tfModel->localScale = _originScale;
}

// Suppose 101 damage comes from the legion that a Resistant unit withstands, and its shield is 20.
// Resistance removes floor(65.65) = 65, the shield absorbs 20 of the remaining 36, and health
// drops by 16.
void Unit::TakeDamage(const ActionData& attackData) {
  if (!IsAlive()) return;
  int damage = attackData.attack + GetBonusDamageByElement(attackData);
  damage -= ReduceDamageByResis(attackData, damage);
  const int absorbed = AbsorbDamageByShield(damage);
  damage -= absorbed;

  // CheckRequireFallback compares this with the new health to see which thresholds the hit
  // crossed.
  _lastHpRemainning = HpRemainning_;
  ShieldPoint_ -= absorbed;
  HpRemainning_ -= damage;

  DynamicValue::Get().FloatingDamageValue = damage;
  if (_floatingDamage) FloatingDamage::TakeFromPool(*_floatingDamage).DoShow(Position(), UnitSize_);

  // Death is tested first, so a fatal hit never starts a fallback.
  if (!IsAlive()) {
    Die();
  } else if (CheckRequireFallback()) {
    FallBack();
  }
  if (_isHero && IsTeamA_) PostEvent(EventID::INGAME_BOSS_HAS_BEEN_ATTACKED);
}

int Unit::ReduceDamageByResis(const ActionData& attackData, int damage) const {
  if (attackData.unitType != unitResist.unitEffective) return 0;
  return FloorToInt(ShareResisted(unitResist.resist) * static_cast<float>(damage));
}

void Unit::Healing(const ActionData& healData) {
  // The sum is made in 64 bits so that a huge heal can't overflow before the clamp. At 90 of 100
  // health, a heal of 30 gives 100.
  HpRemainning_ = static_cast<int>(std::clamp<int64_t>(int64_t{HpRemainning_} + healData.attack, 0, HpMax()));
}

void Unit::Die() {
  if (_isHero) {
    PostEvent(EventID::INGAME_HERO_DIE, IsTeamA_);
  } else if (IsTeamA_) {
    PostEvent(EventID::INGAME_KILL_ENEMY, Position());
  }
  if (particleDie) Instantiate(*particleDie, Position());
  _unitCounter->RemoveRegisterTeam(*this);
  // Die can be called with health left; zeroing it makes IsAlive false for whoever still holds a
  // reference.
  HpRemainning_ = 0;
  // This has to come before Destroy, while the areas can still be reached as children.
  for (const auto& area : Owner().GetAllInChildren<AoeParticle>()) area->OutliveCreator();
  Owner().Destroy();
}

void Unit::Check(Findings& findings) const {
  const Ref<Rig> rig = Owner().Children().empty() ? nullptr : Owner().Child(0).GetInChildren<Rig>();
  findings.Require(static_cast<bool>(rig), Where(), "a unit's first child must be its model, with a Rig");
  RequireClip(findings, *this, UnitSpineAdapter::STR_Idle);
}

}  // namespace InGame::Campaign
