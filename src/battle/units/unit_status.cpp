// The statuses that a Unit can suffer.
#include "battle/units/unit.h"
#include "engine/animation/tween.h"

namespace InGame::Campaign {
namespace {

constexpr Vec3 kUp{0, 1, 0};
constexpr float kKnockbackSeconds = 0.35f;

}  // namespace

// Statuses that stop the unit outrank a slow, which halves the speed: 4 becomes 2.
float Unit::MoveSpeed() const {
  if (_beingStuned || _beingKnockback || _beingFreezed) return 0;
  return _beingSlowed ? _moveSpeed * SlowFactor() : _moveSpeed;
}

// Takes the flag by reference so that stun and knockback share one routine; pass the same flag to
// Recover at the end.
void Unit::Reel(bool& status) {
  status = true;
  _unitAnimationAdapter->SetStun();
  if (unitAttacker) unitAttacker->DisableAttacker();
}

void Unit::Recover(bool& status) {
  _unitAnimationAdapter->SetStunExpire();
  status = false;
  if (unitAttacker) unitAttacker->EnableAttacker();
}

void Unit::KnockBack(Vec3 enemyPos, int force) {
  // An enemy at exactly the same height counts as above, so the unit is pushed down.
  if (CheckRequireKnockback(force)) KnockBackByDirect(Position().y > enemyPos.y ? kUp : -kUp, force);
}

// Makes no check of its own. KnockBack and TakeDamage test first, and a new caller should do
// likewise.
void Unit::KnockBackByDirect(Vec3 knockbackDirect, int force) {
  Reel(_beingKnockback);
  const auto distance = static_cast<float>(force);
  // The duration is fixed, so a longer throw moves faster. The flag clears only when the jump
  // completes.
  Tweens::Jump(Owner(), Position() + knockbackDirect * distance, distance * 0.5f, 1, kKnockbackSeconds)
      .OnComplete(this, [this] { OnEndKnockback(); });
}

// The distance is the numeric value of the size enum, so renumbering that enum changes how far
// units stagger.
void Unit::FallBack() { KnockBackByDirect(IsTeamA_ ? kUp : -kUp, static_cast<int>(UnitSize_)); }

bool Unit::CheckRequireFallback() const {
  if (_isHero || _beingKnockback || SelfFallbackCount_ <= 0) return false;
  // Health is split into equal steps. With 100 health and a count of 3 the step is 33 and the
  // thresholds are 0, 33 and 66, so a hit from 70 to 60 crosses 66 and triggers. One hit across
  // two thresholds still gives one fallback.
  const int step = FloorToInt(static_cast<float>(HpMax()) / static_cast<float>(SelfFallbackCount_));
  for (int i = 0; i < SelfFallbackCount_; ++i) {
    if (_lastHpRemainning > i * step && HpRemainning_ <= i * step) return true;
  }
  return false;
}

void Unit::Stun(float time) {
  if (!CheckRequireStunSelf()) return;
  Reel(_beingStuned);
  After(time, [this] { OnEndStun(); });
}

// Stops movement through MoveSpeed and halts the animation, but does not disable the attacker as
// Reel does.
void Unit::Freezing(float time) {
  if (!CheckRequireFreezeSelf()) return;
  _beingFreezed = true;
  _unitAnimationAdapter->SetSpeed(0);
  After(time, [this] { OnEndFreezing(); });
}

void Unit::OnEndFreezing() {
  _beingFreezed = false;
  _unitAnimationAdapter->SetSpeed(1);
}

void Unit::Slow(float time) {
  if (!CheckRequireSlowSelf()) return;
  _beingSlowed = true;
  _unitAnimationAdapter->SetSpeed(Clamp01(SlowFactor()));
  After(time, [this] { OnEndSlow(); });
}

void Unit::OnEndSlow() {
  _beingSlowed = false;
  _unitAnimationAdapter->SetSpeed(1);
}

// Only raises the flag; the effect lies in ValueWeakened, which reports 50 until the timer ends.
void Unit::Weakened(float time) {
  if (!CheckRequireWeakenSelf()) return;
  _beingWeakened = true;
  After(time, [this] { OnEndWeaken(); });
}

}  // namespace InGame::Campaign
