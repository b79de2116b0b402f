/*
 * Tests the game's real units and the content check that guards them. The first test fields the
 * model of every unit card on both sides and lets it fight. The others put faulty documents in
 * place of the real ones, or build faulty units, and look for a telling part of each complaint in
 * the findings. The findings may hold further lines, since the matchers look for one that contains
 * the text.
 */
#include "battle/units/roster_rules.h"
#include "combat_test.h"
#include "data/util/game_util.h"
#include "engine/content/builder.h"
#include "engine/content/findings.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using RosterTest = CombatTest;

TEST_F(RosterTest, EveryKindWalksUpToADummyAndHurtsItFromEitherSide) {
  for (const UnitCardData* card : GameData::StaticData().CardData.GetUnitCards()) {
    for (const bool side : {kOurs, kEnemy}) {
      // Set ahead of the unit on its own side's way forward, a little off its line, and with
      // health enough to outlast 16 s of blows.
      const auto dummy = Field(Standing(), !side, {1, side == kOurs ? 4.f : -4.f}, {.HpMax = 100 * kHp});
      const std::string model = GameUtil::GetUnitPath(GameUtil::PATH_UNIT_INGAME_MODEL, card->UnitCardId);
      const auto unit = Field("use: " + model, side, {}, card->UnitStat, false, card->id);
      RunFor(16);
      // Two full attacks are the least that shows a unit which arrives, strikes and then strikes
      // again.
      EXPECT_GE(Lost(dummy), 2 * card->UnitStat.Attack) << model;
      unit->Die();
      dummy->Die();
    }
  }
  EXPECT_EQ(Logged("Error"), 0);
}

TEST_F(RosterTest, TheContentCheckFindsAModelThatDoesNotFitItsCard) {
  // Three faults at once: a model without its card's id, an empty list of display models, and a
  // hero who borrows another hero's figure and so lacks his own skill. One run of the check must
  // report them all.
  Documents::Provide("Prefabs/Unit/Ingame/unit-ingame-M_CACTUS.yaml", "use: Prefabs/Unit/Mini");
  Documents::Provide("Prefabs/Unit/UI/Models.yaml", "[]");
  Documents::Provide("Prefabs/Unit/Ingame/unit-ingame-Hero_Basic.yaml",
                     "use: Prefabs/Unit/Ingame/unit-ingame-Hero_Range_Basic");
  Findings findings;
  CheckRoster(findings);
  for (const char* fault : {"CardId M_CACTUS", "model-ui-M_REAPER", "no active skill titled 'Arrow Rain'"})
    EXPECT_THAT(findings.Lines(), Contains(HasSubstr(fault)));
}

TEST_F(RosterTest, TheContentCheckFindsAMissingCardAndAShooterWithoutRange) {
  // This list replaces the whole hero file. The other heroes lose their cards, and the one card
  // that stays names no range.
  Documents::Provide("Data/ScripableObject/HeroCard/Heroes.yaml",
                     "[{name: unit-card-Hero_Basic, HeroCardData: {id: 1, UnitCardId: Hero_Basic}}]");
  Findings findings;
  CheckRoster(findings);
  for (const char* fault : {"Hero_GoldenWarrior has no card", "a Range above 0"})
    EXPECT_THAT(findings.Lines(), Contains(HasSubstr(fault)));
}

TEST_F(RosterTest, TheContentCheckFindsMissingClipsAndEvents) {
  const auto withPlan = [](const std::string& attack, const std::string& plan) {
    return attack + ", children: [{name: Model, Rig: {plan: Art/Plans/" + plan + "}}]";
  };
  // The fragments each break one demand: a figure without the clip, a clip with several blows for
  // a single attack, a skill without its clip, a shooter without a bullet and an area attack
  // without an area.
  for (const auto& [parts, fault] : {std::pair{withPlan("UnitAttackSingle: {}", "SmallBiped"), "the clip 'Attack'"},
                                     {withPlan("UnitAttackSingle: {}", "Boxer"), "isMultiHit"},
                                     {"HeroSkillActive: {}", "the clip 'Skill'"},
                                     {"UnitRangeAttack: {}", "tfBullet"},
                                     {"UnitAttackArea: {}", "an area among its children"}}) {
    Findings findings;
    const auto model = BuildObject(Documents::Resolve(Node::Parse(Standing(parts), "test.yaml")));
    // Check() is called on the components directly, so no unit has to be fielded.
    for (const auto& component : model->Components()) component->Check(findings);
    EXPECT_THAT(findings.Lines(), Contains(HasSubstr(fault)));
  }
}

}  // namespace
