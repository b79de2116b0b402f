/*
 * Checks when a hero's active skill fires, whom it hits and how strongly. Hero() puts the archer
 * king on the field with his walking removed, so hits depend on where the dummies stand. By
 * default his range is 0, which leaves the skill as the source of the damage; one test gives him a
 * range to see the skill and the ordinary attacks take turns. Point() turns field positions into
 * pointer events for the skill that is aimed by hand.
 */
#include "battle/skills/hero_skill_active.h"
#include "combat_test.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"

namespace {

class HeroSkillTest : public CombatTest {
 protected:
  // The archer king at the origin. A skill that is not on his card cools down in 10 s and doubles his attack.
  Ref<Unit> Hero(const std::string& skillFields, float range = 0, const std::string& parts = "") {
    const UnitCardData* card = GameData::StaticData().CardData.GetData(UnitCardId::Hero_Range_Basic);
    return Field(
        "{use: Prefabs/Unit/Ingame/unit-ingame-Hero_Range_Basic, remove: [UnitMovement_v2], "
        "HeroSkillRelicSword: {" +
            skillFields + "}, " + parts + "}",
        kOurs, {}, {.HpMax = kHp, .Attack = 100, .Range = range, .AttackCD = 0.2f, .SkillBonus = 5}, true, card->id);
  }

  void Point(void (*event)(Vec2, int64_t), Vec2 at) {
    // Needs a main camera in the scene to convert the position, so a test that calls this spawns
    // one first.
    event(Camera::Main()->WorldToScreen({at, 0}), Input::kMouse);
    Frames(2);
  }
};

TEST_F(HeroSkillTest, ItFallsOnTheTargetAFullCooldownAfterTheStart) {
  const auto target = Dummy({0, 6}), neighbour = Dummy({1, 6.5f}), distant = Dummy({4, 6});
  const auto hero = Hero("skillName: Other");
  // Weakened for the whole test, yet the skill still deals its full 209: weakening does not touch
  // it.
  hero->Weakened(20);
  RunFor(10.9);
  EXPECT_EQ(Lost(target), 0);
  EXPECT_TRUE(hero->Owner().Find("Cooldown")->IsActive());
  RunFor(0.4);
  EXPECT_EQ(std::tuple(Lost(target), Lost(neighbour), Lost(distant)), std::tuple(209, 209, 0));
}

TEST_F(HeroSkillTest, ItTakesItsNumbersFromTheCard) {
  const auto* card = GameData::StaticData().CardData.GetHero(UnitCardId::Hero_Range_Basic);
  const auto& numbers = dynamic_cast<const HeroSkillActiveData&>(*card->HeroSkills.at(0));
  const auto skill = Hero("")->Owner().Get<HeroSkillActive>();
  Frames();
  EXPECT_EQ(skill->CdTime(), numbers.Cd);
  // The attack of 100 with a bonus of 5 makes about 105, which the card's own factor then scales.
  EXPECT_NEAR(skill->CreateActionData().attack, numbers.ScaleAttack * 105, 1);
}

TEST_F(HeroSkillTest, ItBreaksIntoTheAttacksWhichThenGoOn) {
  const auto target = Field(Standing(), kEnemy, {0, 2}, {.HpMax = 100 * kHp}), neighbour = Dummy({1, 2.5f});
  Hero("skillName: Other", 3);
  RunFor(32);
  // Three cooldowns of 10 s fit into 32 s. The neighbour is hurt by the skill alone, while the
  // nearer target draws the ordinary attacks.
  EXPECT_EQ(Lost(neighbour), 3 * 209);
  const int lost = Lost(target);
  RunFor(1);
  EXPECT_GT(Lost(target), lost);
}

TEST_F(HeroSkillTest, ByHandItIsDraggedFromTheHeroToAPoint) {
  Spawn("Camera: {}");
  const auto target = Dummy({-2, 3}), aimedAt = Dummy({3, 5});
  const auto hero = Hero("skillName: Other, _isAutoCast: false, _isAutoTarget: false", 0,
                         "IndicatorNoJoin: {goIndicator: Marker}, children: [{name: Marker}]");
  const Ref<Object> marker = hero->Owner().Find("Marker");
  RunFor(10.1);
  // A press 0.7 to the side does not pick up the hero, so the release on the first dummy casts
  // nothing. The later press at (0.4, 0.9) does, though it is farther from him in a straight line.
  Point(Input::QueueDown, {0.7f, 0.5f});
  EXPECT_FALSE(marker->IsActive());
  Point(Input::QueueUp, {-2, 3});

  Point(Input::QueueDown, {0.4f, 0.9f});
  Point(Input::QueueMove, {3, 5});
  EXPECT_TRUE(marker->IsActive());
  EXPECT_NEAR(marker->Position().x, 3, 0.01);
  Point(Input::QueueUp, {3, 5});
  RunFor(1.2);
  EXPECT_FALSE(marker->IsActive());
  EXPECT_EQ(std::pair(Lost(target), Lost(aimedAt)), std::pair(0, 209));
}

}  // namespace
