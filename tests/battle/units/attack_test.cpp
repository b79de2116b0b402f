/*
 * Plays out each kind of attack against dummies and reads the result from the health they lost. A
 * test adjusts the shared stat if it must, places its targets, calls Attacker(), and then steps
 * time to just before and just after a hit is due. An attack lands 0.3 s after it starts and its
 * clip ends at 0.6 s; with the cooldown of 1 s the next one starts at 1.6 s and lands at 1.9 s.
 * Most of the waits below come from these figures.
 */
#include "battle/animation/anim_event_checker.h"
#include "battle/attacks/bullet_looks.h"
#include "battle/effects/aoe_particle.h"
#include "combat_test.h"
#include "framework/sound/sound_controller.h"

namespace {

constexpr char kSingle[] = "UnitAttackSingle: {}";

// The text has no braces around it, because Standing() pastes it into its own. With no extra
// fields a trailing comma is left, which a YAML flow mapping allows.
std::string Shooter(const std::string& attack, const std::string& fields = "") {
  return attack + ": {tfBullet: Bullet, timeBulletMove: 0.4, " + fields +
         "}, children: [{name: Bullet, use: Prefabs/Fx/Arrow}]";
}

// The area deals half of the attack, 200 ms after it appears. For an attack of 11 that is 5, at
// 0.5 s.
std::string WithCircle(const std::string& attack) {
  return attack + ": {}, children: [{name: Area, AoeCircleParticle: {scaleDamage: 0.5, delayTimeDealDamage: 200}}]";
}

class AttackTest : public CombatTest {
 protected:
  // One of ours at the origin. It takes a frame to find its target, and starts its attack in the next.
  Ref<Unit> Attacker(const std::string& parts) {
    const Ref<Unit> unit = Field(Standing(parts), kOurs, {}, stat);
    Frames(2);
    return unit;
  }

  // Changes the stat that Attacker() hands to its unit, so call it before Attacker().
  void Against(UnitType legion, AttackEffect effect, int every = 1) {
    stat.AgainstLegion = legion;
    stat.AttackType = effect;
    stat.TimesAttackRelease = every;
  }

  // Clears both sides between the cases of a loop. The frame at the end lets the dead units leave
  // the scene before the next case is set up.
  void ClearField() {
    for (const auto& unit : FindAll<Unit>()) unit->Die();
    Frames();
  }

  // Its reach to a dummy is 4.3.
  UnitStat stat{.HpMax = kHp, .Attack = 11, .Range = 3.7f, .AttackCD = 1};
};

TEST_F(AttackTest, TheCooldownRunsFromTheEndOfTheClipAndReachIsAlongTheAxes) {
  // Reach is 3.7 plus two radii of 0.3, so 4.3. Here 2.2 + 2.2 = 4.4 is too far, though the
  // straight line is just 3.1; at 2.1 + 2.1 = 4.2 the dummy is within reach.
  const auto dummy = Dummy({2.2f, 2.2f});
  Attacker(kSingle);
  RunFor(1);
  EXPECT_EQ(Lost(dummy), 0);

  dummy->Owner().SetPosition({2.1f, 2.1f, 0});
  // The checks fall at 0.26, 0.36, 1.86 and 1.98 s. A cooldown counted from the start of the clip
  // would bring the second hit at 1.3 s and fail the third check.
  for (const auto& [wait, lost] : {std::pair{0.26, 0}, {0.1, 11}, {1.5, 11}, {0.12, 22}}) {
    RunFor(wait);
    EXPECT_EQ(Lost(dummy), lost);
  }
}

TEST_F(AttackTest, ABlowMissesATargetThatLeftUnlessItIsOneOfAFlurry) {
  const auto dummy = Dummy({0, 1});
  const auto single = Attacker(kSingle);
  Attacker("UnitAttackSingle: {isMultiHit: true}, children: [{name: Model, Rig: {plan: Art/Plans/Boxer}}]");
  // Moved out of reach after both attacks have begun and before either lands. The 33 lost are
  // three blows of the flurry; the single blow adds nothing.
  dummy->Owner().SetPosition({0, 9, 0});
  RunFor(0.9);
  EXPECT_EQ(Lost(dummy), 3 * 11);
  EXPECT_FALSE(single->IsAttacking());
}

TEST_F(AttackTest, ASingleHitCarriesItsEffectEveryTimeButOnlyAgainstItsLegion) {
  struct Case {
    AttackEffect effect;
    UnitType legion, against;
    bool isWeakened;
    int damage;
  };
  using enum AttackEffect;
  constexpr UnitType red = UnitType::Red, none = UnitType::None;
  stat.Attack = 9;
  // With an attack of 9, the factors 1.5, 3 and 5 give 13.5, 27 and 45. Halves go to the even
  // neighbour: 13.5 counts as 14, and a weakened 4.5 as 4. Weakening is applied first, so the last
  // case is 4 x 1.5 = 6. Two units without a legion do not count as a match.
  for (const Case& hit : {Case{LargeDamage, red, red, false, 14},
                          {MassiveDamage, red, red, false, 27},
                          {InsaneDamage, red, red, false, 45},
                          {InsaneDamage, UnitType::Black, red, false, 9},
                          {InsaneDamage, none, none, false, 9},
                          {None, red, red, true, 4},
                          {LargeDamage, red, red, true, 6}}) {
    // An effect on every third hit is asked for, yet the first hit must already carry it: a single
    // attack does not count its hits.
    Against(hit.against, hit.effect, 3);
    const auto dummy = Dummy({0, 1}, hit.legion), attacker = Attacker(kSingle);
    if (hit.isWeakened) attacker->Weakened(4);
    RunFor(0.4);
    EXPECT_EQ(Lost(dummy), hit.damage) << ToString(hit.effect);
    ClearField();
  }
}

TEST_F(AttackTest, EachStatusComesWithTheDamageAndLastsItsTime) {
  using enum AttackEffect;
  // So long a cooldown keeps a second attack from renewing the status before it is seen to end.
  stat.AttackCD = 100;
  for (const auto& [effect, seconds] : {std::pair{Knockback, 0.35}, {Stun, 1}, {Freeze, 2}, {Slow, 4}, {Weaken, 4}}) {
    Against(UnitType::Red, effect);
    const auto dummy = Field(Standing(), kEnemy, {0, 1}, {.UnitLegion = UnitType::Red, .HpMax = kHp, .MoveSpeed = 1});
    const auto suffers = [&] { return dummy->MoveSpeed() < 1 || dummy->ValueWeakened() > 0; };
    Attacker(kSingle);
    // The status begins with the hit at 0.3 s. It is looked for 0.1 s before its end and again 0.1
    // s after it.
    RunFor(0.3 + seconds - 0.1);
    EXPECT_TRUE(suffers()) << ToString(effect);
    RunFor(0.2);
    EXPECT_FALSE(suffers()) << ToString(effect);
    EXPECT_EQ(Lost(dummy), 11);
    // Knockback moves the dummy from 1 to 3, away from the attacker at the origin.
    EXPECT_EQ(dummy->Position().y, effect == Knockback ? 3 : 1);
    ClearField();
  }
}

TEST_F(AttackTest, TheRelayTellsAListenerOnceAndOnlyOfExactNames) {
  const auto dummy = Dummy({0, 1}), attacker = Attacker(kSingle);
  const auto relay = attacker->Owner().GetInChildren<AnimEventChecker>();
  // Registers the attack's listener by hand once more. The single exact "Attack" must still deal
  // 11, not 22, and the other three names nothing.
  relay->Register(attacker->Owner().Get<IAnimationEventListener>());
  for (const char* name : {"attack", "FinishAttack", "Skill", "Attack"}) relay->HandleEvent(name);
  EXPECT_EQ(Lost(dummy), 11);
}

TEST_F(AttackTest, AnEffectIsHeardOnlyWhileSoundIsOn) {
  for (const float volume : {0.f, 1.f}) {
    // Set before the effect appears, because its sound starts with it. Silence comes first, so the
    // volume is left at 1.
    SoundController::Instance().ChangeSoundVolume(volume);
    const auto sound = Spawn<AudioSource>("use: Prefabs/Fx/Roar");
    Frames();
    EXPECT_EQ(sound->IsPlaying(), volume > 0);
  }
}

TEST_F(AttackTest, AStunBreaksOffTheAttackUnderWay) {
  const auto dummy = Dummy({0, 1});
  // Attacker() has already let two frames pass, so the stun meets an attack in progress. That one
  // is lost; a new one starts when the stun ends at 1 s and lands at 1.3 s, between the two
  // checks.
  Attacker(kSingle)->Stun(1);
  RunFor(1.2);
  EXPECT_EQ(Lost(dummy), 0);
  RunFor(0.2);
  EXPECT_EQ(Lost(dummy), 11);
}

TEST_F(AttackTest, AnAttackBegunDuringAStunOrKnockbackDoesNotLeaveTheUnitInert) {
  for (const bool isStun : {true, false}) {
    const auto attacker = Attacker(kSingle);
    // Both states last 0.35 s. The dummy arrives at 0.2 s, so the attack begins while the state
    // still holds.
    isStun ? attacker->Stun(0.35f) : attacker->KnockBack({0, 1, 0}, 1);
    RunFor(0.2);
    const auto dummy = Dummy({0, 1});
    RunFor(0.3);
    ASSERT_TRUE(attacker->IsAttacking());
    // A blow started afresh at 0.35 s lands at 0.65 s, hence nothing yet at 0.5 s and one hit by
    // 1.2 s. Without a restart the unit would stay in its attack and never strike.
    ASSERT_EQ(Lost(dummy), 0);
    RunFor(0.7);
    EXPECT_EQ(Lost(dummy), 11);
    ClearField();
  }
}

TEST_F(AttackTest, AProjectileShowsOnlyInFlightAndMissesWhatMovedAway) {
  const auto dummy = Dummy({-1, 1});
  const auto archer = Attacker(Shooter("UnitRangeAttack"));
  const Ref<Object> arrow = archer->Owner().Find("Bullet");
  const auto isSeen = [&] { return arrow->IsActive() && arrow->localScale.x > 0; };
  RunFor(0.2);
  EXPECT_FALSE(isSeen());
  // Launched at 0.3 s, the arrow is still flying at 0.44 s and has landed by 0.54 s, well short of
  // the 0.4 s that a flight over the full range takes.
  RunFor(0.24);
  EXPECT_TRUE(isSeen());
  EXPECT_NEAR(arrow->Angle(), 135, 0.01);
  EXPECT_EQ(Lost(dummy), 0);
  RunFor(0.1);
  EXPECT_EQ(Lost(dummy), 11) << "half the range takes half the time";
  EXPECT_FALSE(isSeen());

  // Now 2 s in, the second arrow has been in the air since 1.9 s. A step of 0.4 aside is enough to
  // make it miss, and the count below shows that it is the first arrow used again.
  RunFor(1.46);
  ASSERT_TRUE(isSeen());
  dummy->Owner().SetPosition({-1, 1.4f, 0});
  RunFor(0.5);
  EXPECT_EQ(Lost(dummy), 11);
  EXPECT_EQ(FindAll<BulletArrow>(Inactive::Include).size(), 1);
}

TEST_F(AttackTest, SplintersHitWhoeverIsStrictlyWithinTheirRadiusAndAreReused) {
  const std::string spread = "radius: 0.5, targets: [[-2, 0], [2, 0]]";
  for (const std::string& attack :
       {Shooter("UnitRangeAttackSpread", spread),
        "UnitAttackSingleSpread: {particle: Hit, tfSpreadBullet: Bullet, " + spread +
            "}, children: [{name: Bullet, use: Prefabs/Fx/Arrow}, {name: Hit, use: Prefabs/Fx/Hit}]"}) {
    // The splinters fall 2 to either side of the target, at (-2, 2) and (2, 2). One dummy's centre
    // is 0.25 from such a point; the other is exactly 0.5 away and goes unhurt.
    const auto target = Dummy({0, 2}), within = Dummy({-2.25f, 2}), atTheEdge = Dummy({2.5f, 2});
    Attacker(attack);
    RunFor(1);
    // Counted after the first volley. The second, under way from 1.6 s, must not add to the
    // number.
    const size_t bullets = FindAll<BulletArrow>(Inactive::Include).size();
    RunFor(1.6);
    EXPECT_EQ(std::tuple(Lost(target), Lost(within), Lost(atTheEdge)), std::tuple(22, 22, 0));
    EXPECT_EQ(FindAll<BulletArrow>(Inactive::Include).size(), bullets);
    EXPECT_TRUE(FindAll<BulletArrow>().empty());
    ClearField();
  }
}

TEST_F(AttackTest, AnAreaCarriesItsEffectOnEverySecondHitInPlaceOfItsDamage) {
  // The second hit of 11 x 1.5 = 16.5 counts as 16 and replaces the plain 5, so red loses 21 in
  // all. A stun replaces it with no damage. The dummy without a legion takes 5 both times.
  for (const auto& [effect, second] : {std::pair{AttackEffect::LargeDamage, 16}, {AttackEffect::Stun, 0}}) {
    Against(UnitType::Red, effect, 2);
    const auto red = Dummy({0, 2}, UnitType::Red), other = Dummy({1, 2}), outside = Dummy({2, 2});
    Attacker(WithCircle("UnitAttackArea"));
    RunFor(0.44);
    EXPECT_EQ(Lost(red), 0);
    RunFor(0.16);
    EXPECT_EQ(Lost(red), 5);
    RunFor(1.7);
    EXPECT_EQ(std::tuple(Lost(red), Lost(other), Lost(outside)), std::tuple(5 + second, 10, 0));
    EXPECT_EQ(red->BeingStuned(), effect == AttackEffect::Stun);
    ClearField();
  }
}

TEST_F(AttackTest, AWaveHitsItsTargetAndTheLaneBehindIt) {
  const auto target = Dummy({0, 2}), behind = Dummy({0, 3.5f}), before = Dummy({1.2f, 1});
  const auto lancer = Attacker("UnitWaveAttack: {}, children: [{name: Area, AoeSquareParticle: {heigh: 2}}]");
  RunFor(0.5);
  // Everything here comes from one attack, as the next would land at 1.9 s. The target is struck
  // twice and the dummy behind it once.
  EXPECT_EQ(std::tuple(Lost(target), Lost(behind), Lost(before)), std::tuple(22, 11, 0));
  EXPECT_EQ(lancer->Owner().Find("Area")->localScale.y, -1);
}

TEST_F(AttackTest, AnAreaOutlivesItsCreatorButNotItsScene) {
  const auto dummy = Dummy({0, 2});
  const auto caster = Attacker(WithCircle("UnitAttackArea"));
  // The area is out since 0.3 s but deals its damage at 0.5 s, so its creator dies in between.
  RunFor(0.36);
  Hit(caster, kHp);
  RunFor(0.3);
  EXPECT_EQ(Lost(dummy), 5);
  RunFor(2.5);
  EXPECT_FALSE(FindFirst<AoeParticle>());

  const auto next = Attacker(WithCircle("UnitAttackArea"));
  RunFor(0.36);
  Hit(next, kHp);
  // The dummy has to survive the change of scene, or its health could not be read afterwards.
  dummy->Owner().KeepAcrossScenes();
  Documents::Provide("Scenes/Empty.yaml", "children: []");
  engine->LoadScene("Empty");
  RunFor(0.3);
  EXPECT_EQ(Lost(dummy), 5);
}

}  // namespace
