/*
 * Checks how yaml documents become game tables: which of two rows wins, what the content check
 * reports, and how chapter rewards and wave strengths are added up. All tests but the last run on
 * the small made-up game, where a document has to be provided before GameData is first used or the
 * check runs. Where one test tries several contents, it restarts the game between them. The last
 * test uses the plain data fixture instead and looks at the shipped tables.
 */
#include "data/small_game.h"
#include "engine/content/check.h"

using testing::HasSubstr;

namespace {

using Tables = SmallGame;

TEST_F(Tables, TheLaterOfTwoAssetsWithOneKeyWins) {
  Table("Rarity/Rarities", R"([{name: old, RarityData: {rarity: SR}}, {name: new, RarityData: {rarity: SR}}])");
  const StaticData& tables = GameData::StaticData();
  EXPECT_EQ(tables.RarityData.GetData(Rarity::SR)->Name(), "new");
  // The log line names the winner first and the row it replaced second.
  EXPECT_EQ(Logged("Replace by same key : new,old"), 1);
  EXPECT_EQ(tables.RarityData.GetData(Rarity::RARE), nullptr);
  // A table without any chapter answers null too, just like a filled table that lacks the key.
  EXPECT_EQ(tables.ChapterData.GetData(1), nullptr);
}

TEST_F(Tables, AHeroIsFoundByIdAndKindAndASpecialCardByIdAlone) {
  Table("SpecialCard/Worker", "SpecialCardData: {id: 7}");
  const StaticCardData& cards = GameData::StaticData().CardData;
  EXPECT_EQ(cards.GetData(900), cards.GetHero(UnitCardId::Hero_Range_Basic));
  // The document gives no name, so the asset is called after its file.
  EXPECT_EQ(cards.GetData(7)->Name(), "Worker");
  EXPECT_EQ(cards.GetUnit(7), nullptr);
}

TEST_F(Tables, CheckContentNamesEachFault) {
  // The small game has to pass without a finding, because each case below accepts exactly one
  // line.
  EXPECT_THAT(CheckContent().Lines(), IsEmpty());
  const std::string card = "Data/ScripableObject/UnitCard/unit-card-M_CACTUS.yaml";
  const std::string levels = "Data/ScripableObject/Campaign/Stage/Levels.yaml";
  // Each case holds a file, its text and a part of the one line expected. Id 900 is already the
  // hero's, and SmallGame gives M_CACTUS and M_REAPER no card. The levels about other faults use
  // Defense_Time or bring a boss, since a plain LevelData is itself reported for lacking one.
  const std::array<std::string, 3> cases[] = {
      {card, "UnitCardData: {id: 900, UnitCardId: M_CACTUS}", "the same id"},
      {card, "UnitCardData: {UnitCardId: M_CACTUS}", "an id other than 0"},
      {card, "UnitCardData: {id: 1, UnitCardId: M_REAPER}", "must be named unit-card-M_REAPER"},
      {card, "UnitCardData: {id: 1, UnitCardId: M_CACTUS, UnitStat: {TimesAttackRelease: 0}}", "at least 1"},
      {card, "HeroCardData: {id: 1, UnitCardId: M_CACTUS}", "needs a skill"},
      {"Data/ScripableObject/UnitCard/unit-card-Hero_Range_Basic.yaml",
       "UnitCardData: {id: 1, UnitCardId: Hero_Range_Basic}", "the same kind"},
      {levels, "LevelData: {modeType: Defense_Time, spawnDatas: [{unitCardId: M_REAPER}]}", "M_REAPER has no card"},
      {levels, "LegendTowerFloorData: {battleData: {bossSpawnData: {bossId: M_REAPER}}}", "M_REAPER has no card"},
      {levels, "LevelData: {}", "needs a boss"},
      {levels, "[{name: a, LevelData: {modeType: Defense_Time}}, {name: b, LevelData: {modeType: Defense_Time}}]",
       "a has the same key as b"},
      {"Data/Box.yaml", "BoxGachaData: {groups: [{cards: [Soldier_Archer]}]}", "with weight"},
      {"Data/Box.yaml", "BoxGachaData: {groups: [{point: 1}]}", "needs cards"},
      {"Data/Box.yaml", "BoxGachaData: {groups: [{point: 1, cards: [M_CACTUS]}]}", "M_CACTUS has no card"},
      {"Prefabs/Config.yaml", "GameConfig: {StartupCampaignCards: [{staticCardId: 5}]}", "has the id 5"}};
  for (const auto& [file, yaml, finding] : cases) {
    // Without a new start the document of the previous case would stay and add a second finding.
    Restart();
    Documents::Provide(file, yaml);
    EXPECT_THAT(CheckContent().Lines(), ElementsAre(HasSubstr(finding))) << yaml;
  }
}

struct Pickup : Component {
  RewardData reward;
  FIELDS(Pickup, reward)
};

TEST_F(Tables, CheckContentFindsAKindWithoutACardInAnyComponent) {
  // The type is local to this test, so it has to be registered before the check reads a scene that
  // uses it.
  Types::Get().Add<Pickup>();
  Documents::Provide("Scenes/Map.yaml", "children:\n  - Pickup: {reward: {cards: [{cardId: M_CACTUS}]}}");
  // The 2 is the line of the document on which Pickup stands, below "children:".
  EXPECT_THAT(CheckContent().Lines(), ElementsAre("Scenes/Map.yaml:2: M_CACTUS has no card"));
}

TEST_F(Tables, TheChapterSummaryCountsAndMergesWhatLiesOnTheMap) {
  const RewardData sack{.cards = {{UnitCardId::Soldier_Archer, 1}}, .currencies = {{GOLD, 10}, {GEM, 1}}};
  const RewardData gift{.currencies = {{GEM, 5}}};
  ChapterData chapter;
  // Progress counts 2 loot boxes, 2 characters and 6 mines, which makes 10. The rewards leave out
  // the character marked false: two sacks give 20 GOLD, 2 GEM and 2 archers, and the gift adds 5
  // GEM.
  chapter.Load({.lootBoxes = {sack, sack}, .rewardCharacters = {{gift, true}, {sack, false}}, .mines = 6});

  EXPECT_EQ(chapter.totalProgress, 10);
  EXPECT_EQ(Spelled(ToBoxes(chapter.consumables, chapter.cards)), "20 GOLD, 7 GEM, 2 Soldier_Archer");
  const auto needs = [](int count) { return testing::Field(&ChapterRewardData::progressRequire, count); };
  // The three steps are the thirds of 10, rounded up: 3.33 to 4, 6.67 to 7, and 10.
  EXPECT_THAT(chapter.rewards, ElementsAre(needs(4), needs(7), needs(10)));
}

TEST_F(Tables, TheWaveEstimateWeighsBonusesAndGroups) {
  auto level = ReadValue<LevelData>(Node::Parse(R"(
spawnDatas:
  - {unitCardId: Soldier_Archer, percentBonusStat: 50, groupUnitNumber: 3, startSpawnTime: 2.5, waveNumber: 2}
  - {unitCardId: Soldier_Archer, waveNumber: 0}
BossRoarSpawnData: {unitCardId: Soldier_Tanker}
bossSpawnData: {bossId: Soldier_Tanker, percentBonusHp: 200, percentBonusAtk: 100})",
                                                "level.yaml"));
  // The same 1 for each kind leaves only the level and the card stats to tell the results apart.
  // The second entry has 0 waves and therefore scores 0.
  level.CalculateWaveUnitStrength([](UnitCardId) { return 1.f; });
  // (150 / 3 + 15 + 15 / 2.5 * 5 + 20) * 2
  EXPECT_THAT(level.wavePoints, ElementsAre("230(2.5:12.5)", "0(1:1)"));
  // The same sum without a bonus: 100 / 3 + 10 + 10 / 2.5 * 5 + 20 = 83.33, kept as 83.
  EXPECT_EQ(level.summonPoint, 83);
  // The boss has separate bonuses, 300 hit points and 20 attack: 300 / 3 + 20 + 20 / 2.5 * 5 + 20
  // = 180.
  EXPECT_EQ(level.bossPoint, 180);
}

TEST_F(DataTest, TheShippedTablesCoverEveryKindAndStartAPlayableGame) {
  const StaticData& tables = GameData::StaticData();
  // A key must lack a row exactly when it is the exception. An empty optional equals no key, so
  // then every member needs a row. Key is deduced from the optional, which is why the calls spell
  // out its type instead of passing nullopt.
  const auto expectAll = []<class Key>(const auto& table, std::optional<Key> except) {
    for (const Key key : EnumMembers<Key>()) EXPECT_EQ(table.GetData(key) == nullptr, key == except) << ToString(key);
  };
  expectAll(tables.CardData, std::optional(UnitCardId::None));
  expectAll(tables.AgainstAttackData, std::optional(AttackEffect::None));
  expectAll(tables.AgainstDefenseData, std::optional(ResistType::None));
  expectAll(tables.LegionData, std::optional<UnitType>());
  expectAll(tables.RarityData, std::optional<Rarity>());
  expectAll(tables.ConsumableData, std::optional<ConsumableType>());

  EXPECT_GE(Records().BOCampaignTeam.GetTeam().size(), 5u) << "a hand and the next card";
  EXPECT_GT(tables.CardData.GetHero(Records().BOHeroAltar.SelectedHeroId())->UnitStat.RegenStamina, 0);
}

}  // namespace
