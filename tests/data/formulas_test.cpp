/*
 * Pins the numbers that the stat formulas give for the player's units, heroes, enemies and the
 * harder chapter modes. Fielded runs a card of the static table through the player's bonuses,
 * which depend on the saved records, so those tests first change the records and then read the
 * stats. The curve, enemy and mode tests pass their inputs straight to the formulas.
 */
#include "data/formulas/unit_stats_helper.h"
#include "data/small_game.h"

using namespace UnitStatsHelper;

namespace {

class Formulas : public SmallGame {
 protected:
  static const UnitCardData& Card(UnitCardId kind) { return *GameData::StaticData().CardData.GetData(kind); }
  // Hit points, attack and skill bonus.
  static std::array<int, 3> Fielded(UnitCardId kind) {
    const UnitStat stat = UserUnitApplyBonusStat(Card(kind));
    return {stat.HpMax, stat.Attack, stat.SkillBonus};
  }
};

TEST_F(Formulas, TheAltarsCurvesSteepenAtEveryTenthLevel) {
  using Curve = FactoryHeroAltarUpgradeBonusStat;
  // The values fit 10% of the base for each level above 1, times 1 plus a quarter for each full
  // ten levels. Level 12 gives 1100 * 1.25 = 1375, and level 20 gives 1900 * 1.5 = 2850.
  for (const auto& [level, bonus] :
       {std::pair{1, 0}, {2, 100}, {5, 400}, {10, 1125}, {12, 1375}, {20, 2850}, {50, 11025}}) {
    EXPECT_EQ(Curve::Execute(1000, level), bonus) << level;
  }
  for (const auto& [level, bonus] : {std::pair{2, 0.02f}, {10, 0.2475f}, {50, 2.8175f}}) {
    EXPECT_FLOAT_EQ(Curve::RegenMana(1, level), bonus) << level;
  }
}

TEST_F(Formulas, AUnitGrowsWithItsCardAndTraining) {
  EXPECT_THAT(Fielded(UnitCardId::Soldier_Archer), ElementsAre(192, 19, 0)) << "level 5, two stars";
  EXPECT_THAT(Fielded(UnitCardId::Soldier_Tanker), ElementsAre(100, 10, 0)) << "not owned";
  Records().BOMilitaryTrainingStadium.UpLevelBonus();
  EXPECT_THAT(Fielded(UnitCardId::Soldier_Archer), ElementsAre(204, 20, 0));
}

TEST_F(Formulas, TheAidBoxFlagFieldsOneUnitAtThePlayersLevel) {
  Records().BOProfile.CollectUserExp(80 + 100 + 120 + 140);
  DynamicValue::Get().IsAidBoxActive = true;
  EXPECT_THAT(Fielded(UnitCardId::Soldier_Spearman), ElementsAre(235, 23, 0)) << "level 10, one star";
  // The first call used up the flag, so the same unit is back at its plain stats.
  EXPECT_THAT(Fielded(UnitCardId::Soldier_Spearman), ElementsAre(100, 10, 0));
}

TEST_F(Formulas, AHeroGrowsWithEachOfTheAltarsStats) {
  BOHeroAltar& altar = Records().BOHeroAltar;
  // Each stat is raised a different number of times, so a formula that read the wrong level would
  // show.
  altar.LevelupHp();
  for (int i = 0; i < 2; ++i) altar.LevelupAttack();
  for (int i = 0; i < 3; ++i) altar.LevelupSkillCd();
  for (int i = 0; i < 4; ++i) altar.LevelupSkillAttack();
  EXPECT_THAT(Fielded(UnitCardId::Hero_Range_Basic), ElementsAre(1100, 60, 28));
  // The true asks for one level ahead: health now at level 2 gives 1100, and level 3 would give
  // 1200.
  EXPECT_EQ(HeroCalculateHp(1000, true), 1200);
  EXPECT_EQ(HeroCalculateAtk(50, true), 65);
  EXPECT_EQ(HeroCalculateSkillCd(10), 7);
  EXPECT_EQ(HeroCalculateRegenMana(1), 1);
  EXPECT_FLOAT_EQ(HeroCalculateRegenMana(1, true), 1.02f);
}

TEST_F(Formulas, EnemiesGrowByTheirPercentages) {
  const UnitStat minion = MonsterUnitApplyBonusStat(Card(UnitCardId::Soldier_Archer), 10);
  // The first percentage is for hit points and the second for attack, where 10 * 1.55 = 15.5
  // becomes 15.
  const UnitStat boss = MonsterUnitApplyBonusStat(Card(UnitCardId::Soldier_Archer), 300, 55);
  EXPECT_THAT((std::array{minion.HpMax, minion.Attack, boss.HpMax, boss.Attack}), ElementsAre(110, 11, 400, 15));
}

TEST_F(Formulas, HarderModesScaleMoreStatsAndRoundHalvesToEven) {
  const auto stat = [](int hp, int attack, float speed, float cooldown) {
    return UnitStat{.HpMax = hp, .Attack = attack, .Range = 2, .MoveSpeed = speed, .AttackCD = cooldown};
  };
  const UnitStat base = stat(150, 250, 1.5f, 1.5f);
  EXPECT_EQ(GameModeApplyStat(base, ChapterMode::Easy), base);
  // A factor of 1.33 fits: 150 gives 199.5, which goes up to the even 200, and 250 gives 332.5,
  // which goes down to 332. A stat that the mode leaves alone keeps its fraction.
  EXPECT_EQ(GameModeApplyStat(base, ChapterMode::Normal), stat(200, 250, 1.5f, 1.5f));
  EXPECT_EQ(GameModeApplyStat(base, ChapterMode::Hard), stat(200, 332, 1.5f, 1.5f));
  EXPECT_EQ(GameModeApplyStat(base, ChapterMode::Hell), stat(200, 332, 2, 1));
  EXPECT_EQ(GameModeApplyStat(stat(100, 0, 1, 0.5f), ChapterMode::Hell), stat(133, 0, 1, 0));
  EXPECT_EQ(GameModeApplyStat(stat(0, 0, 0, 2), ChapterMode::Hell), stat(0, 0, 0, 2));
}

}  // namespace
