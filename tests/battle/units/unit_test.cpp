/*
 * Checks a single unit's health, shield, statuses, size and deaths, along with the bar, the damage
 * number and the events that show them. The tests act on units directly through Hit(), Stun() and
 * the like, mostly without an attacker, so that each number has one cause. Time is stepped just
 * past the end of an effect before its result is read.
 */
#include "battle/hud/floating_damage.h"
#include "battle/hud/hp_bar.h"
#include "combat_test.h"
#include "engine/draw/sprite_renderer.h"
#include "framework/events/event_dispatcher.h"

namespace {

using testing::ElementsAre;
using UnitTest = CombatTest;

// Writes the announcements into one list, so that a test sees their order as well as their number.
struct Herald : Component {
  void OnCreate() override {
    subscriptions.Add(EventID::INGAME_HERO_DIE, {this, &Herald::HeroDied});
    subscriptions.Add(EventID::INGAME_KILL_ENEMY, {this, &Herald::EnemyFell});
    subscriptions.Add(EventID::INGAME_BOSS_HAS_BEEN_ATTACKED, {this, &Herald::BossHit});
  }
  void HeroDied(bool isTeamA) { news.emplace_back(isTeamA ? "boss died" : "hero died"); }
  void EnemyFell(Vec3 at) { news.push_back(fmt::format("enemy fell at {}", at.x)); }
  void BossHit() { news.emplace_back("boss hit"); }

  Subscriptions subscriptions;
  std::vector<std::string> news;
};

TEST_F(UnitTest, ResistanceWorksAgainstOneLegionOnly) {
  struct Case {
    ResistType resist;
    int of100, of7;
  };
  // The unit takes 100, 55, 35 or 20 percent, and fractions go up: of 7 that is 3.85, 2.45 and
  // 1.4, so 4, 3 and 2. The hit by another legion counts in full.
  for (const auto [resist, of100, of7] : {Case{ResistType::None, 100, 7},
                                          {ResistType::Strong, 55, 4},
                                          {ResistType::Resistant, 35, 3},
                                          {ResistType::InsanelyTough, 20, 2}}) {
    const auto unit =
        Field(Standing(), kOurs, {}, {.HpMax = kHp, .AgainstLegion = UnitType::Red, .ResistType = resist});
    Hit(unit, 100, UnitType::Red);
    EXPECT_EQ(Lost(unit), of100);
    Hit(unit, 7, UnitType::Red);
    Hit(unit, 100, UnitType::Black);
    EXPECT_EQ(Lost(unit), of100 + of7 + 100);
  }
}

TEST_F(UnitTest, TheShieldGoesFirstAndTheNumberShowsWhatGotThrough) {
  const auto unit = Field(Standing(), kOurs, {1, 2}, {.UnitSize = UnitSize::Mini, .HpMax = kHp, .ShieldPoint = 30});
  Hit(unit, 20);
  const Ref<FloatingDamage> number = FindFirst<FloatingDamage>();
  EXPECT_EQ(unit->ShieldPoint(), 10);
  // The shield of 30 swallowed all 20, so the number reads 0 and not 20.
  EXPECT_EQ(number->Owner().Get<Text>()->GetText(), "0");
  EXPECT_EQ(number->Position(), Vec3(1, 3.2f, 0));

  RunFor(0.4);
  EXPECT_FALSE(number->IsLive());
  // The 10 left in the shield come off first and 40 get through. The finished number is used
  // again, and its size must be back at 1.
  Hit(unit, 50);
  EXPECT_EQ(Lost(unit), 40);
  EXPECT_THAT(FindAll<FloatingDamage>(Inactive::Include), ElementsAre(number));
  EXPECT_EQ(number->Owner().Get<Text>()->GetText(), "40");
  EXPECT_EQ(number->Owner().localScale, Vec3(1));

  // Far more than the 40 that are missing: healing stops at the maximum.
  unit->Healing({UnitType::None, 500});
  EXPECT_EQ(Lost(unit), 0);
}

TEST_F(UnitTest, TheBarShowsTheShareLeftInTheColourOfTheSide) {
  for (const bool side : {kOurs, kEnemy}) {
    const auto unit = Field(Standing(), side, {}, {.HpMax = kHp});
    // Leaves 250 of 1000, so the fill is a quarter wide.
    Hit(unit, 750);
    Frames(2);
    const Ref<Object> fill = unit->Owner().Find("Fill");
    EXPECT_EQ(fill->localScale.x, 0.25f);
    EXPECT_EQ(fill->GetInChildren<SpriteRenderer>()->sprite->Name(), side == kEnemy ? "HpFillRed" : "HpFillGreen");
  }
}

TEST_F(UnitTest, EachDeathIsAnnouncedOnceAccordingToWhoDied) {
  const Herald& herald = Object::Create("Herald").Add<Herald>();
  for (const bool isHero : {false, true}) {
    for (const bool side : {kOurs, kEnemy}) {
      const auto unit = Field(Standing(), side, {3, 0}, {.HpMax = 10}, isHero);
      Hit(unit, 25);
      // Lands in the same frame on a unit that is already dead. It must not push the health below
      // 0 or announce anything again.
      Hit(unit, 25);
      EXPECT_EQ(unit->HpRemainning(), 0);
      Frames();
      EXPECT_FALSE(unit);
    }
  }
  // The fall of one of our ordinary units is not announced. For a boss the death comes before the
  // hit that caused it.
  EXPECT_THAT(herald.news, ElementsAre("enemy fell at 3", "hero died", "boss died", "boss hit"));
  EXPECT_TRUE(Registry().TeamA().empty() && Registry().TeamB().empty());
  EXPECT_TRUE(Object::Stage().Find("Death"));
  RunFor(1);
  EXPECT_FALSE(Object::Stage().Find("Death"));
}

TEST_F(UnitTest, ScalingGrowsTheBodyAndTheReachButNeverShrinksThem) {
  // A scale of 2 doubles the range from 1.5 to 3 and takes the size from 0 to 0.3. A scale of 0.5
  // changes nothing, as the body is never drawn smaller than 1.
  for (const auto& [scale, size, range] : {std::tuple{2.f, 0.3f, 3.f}, {0.5f, 0.f, 1.5f}}) {
    const auto unit = Spawn<Unit>(Standing("Unit: {SizeValue: 0}"));
    unit->Init(kEnemy, {.HpMax = kHp, .Range = 1.5f}, 0, true, scale);
    EXPECT_FLOAT_EQ(unit->SizeValue, size);
    EXPECT_FLOAT_EQ(unit->Range(), range);
    EXPECT_EQ(unit->Owner().localScale.x, std::max(scale, 1.f));
  }
}

TEST_F(UnitTest, ItFacesItsTarget) {
  const auto enemy = Dummy({-2, 0}), ours = Field(Standing(), kOurs, {}, {.HpMax = kHp});
  const auto isMirrored = [](const Ref<Unit>& unit) { return unit->Owner().Child(0).localScale.x < 0; };
  // A figure that is not mirrored looks left. Ours starts out looking right and theirs left, so
  // here both have their backs to each other until they pick a target.
  EXPECT_TRUE(isMirrored(ours) && !isMirrored(enemy));
  ours->FindNewTarget();
  enemy->FindNewTarget();
  EXPECT_TRUE(!isMirrored(ours) && isMirrored(enemy));
}

TEST_F(UnitTest, ItFallsBackOnceForEachHitThatCrossesAThreshold) {
  const UnitStat stat{.HpMax = kHp, .SelfFallBackCount = 4};
  const auto unit = Field(Standing(), kOurs, {}, stat), hero = Field(Standing(), kOurs, {}, stat, true);
  // With a count of 4 the thresholds lie 250 apart. Reaching 750 exactly is a crossing and costs 2
  // of ground; 740 crosses nothing new. The fall to 100 passes both 500 and 250 but moves the unit
  // back once. The hero holds his place.
  for (const auto& [hpAfter, y] : {std::pair{900, 0.f}, {750, -2.f}, {740, -2.f}, {100, -4.f}, {1, -4.f}}) {
    for (const auto& victim : {unit, hero}) Hit(victim, victim->HpRemainning() - hpAfter);
    RunFor(0.4);
    EXPECT_FLOAT_EQ(unit->Position().y, y) << hpAfter;
  }
  EXPECT_EQ(hero->Position().y, 0);
}

TEST_F(UnitTest, KnockbackPushesAwayAlongTheFieldAndDoesNotStack) {
  const auto above = Dummy({0, 1}), level = Dummy({2, 0}), boss = Field(Standing(), kEnemy, {}, {.HpMax = kHp}, true);
  // The repeated entry is deliberate: neither this second push nor the one at 0.2 s may add to the
  // first, so the dummy ends at 1 + 3 = 4.
  for (const auto& unit : {above, above, level, boss}) unit->KnockBack({}, 3);
  RunFor(0.2);
  above->KnockBack({}, 3);
  RunFor(0.6);
  EXPECT_EQ(above->Position(), Vec3(0, 4, 0));
  // At the height of the source there is no side to flee to, and the push goes down. x stays as it
  // was.
  EXPECT_EQ(level->Position(), Vec3(2, -3, 0));
  EXPECT_EQ(boss->Position(), Vec3());
  EXPECT_FALSE(above->BeingKnockback());
}

TEST_F(UnitTest, StatusesEndOnTheirFirstTimer) {
  const auto unit = Field(Standing(), kOurs, {}, {.HpMax = kHp, .MoveSpeed = 2});
  const Ref<Rig> rig = unit->Owner().GetInChildren<Rig>();
  const auto state = [&] { return std::tuple(unit->MoveSpeed(), rig->timeScale, unit->ValueWeakened()); };
  unit->Slow(4);
  unit->Weakened(4);
  unit->Stun(1);
  RunFor(0.8);
  // This renewal at 0.8 s does not extend the stun, which ends with the first timer at 1 s. At 1.1
  // s the slow alone is left: half of the speed of 2.
  unit->Stun(1);
  EXPECT_EQ(state(), std::tuple(0.f, 0.5f, 50));
  RunFor(0.3);
  EXPECT_EQ(state(), std::tuple(1.f, 0.5f, 50));
  unit->Freezing(1);
  EXPECT_EQ(state(), std::tuple(0.f, 0.f, 50));
  RunFor(1.1);
  // The end of the freeze puts the figure back to full pace although the slow still holds the
  // speed at 1. The slow and the weakness run out at 4 s.
  EXPECT_EQ(state(), std::tuple(1.f, 1.f, 50));
  RunFor(2);
  EXPECT_EQ(state(), std::tuple(2.f, 1.f, 0));
}

}  // namespace
