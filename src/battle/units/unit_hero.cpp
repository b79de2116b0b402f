/*
 * Readies a hero from the card that matches its CardId, either when Setup is called or, in test
 * mode, when the component starts.
 */
#include "battle/units/unit_hero.h"

#include "data/formulas/unit_stats_helper.h"
#include "data/game_data.h"
#include "engine/core/log.h"

namespace InGame::Campaign {

void UnitHero::OnStart() {
  if (!isTest) return;
  Log::Info("Test Init : Hero");
  Log::Info("Test only play exactly on Test. Prefab need unable Test");
  Setup(isTeamA);
}

void UnitHero::Setup(bool teamA) {
  isTeamA = teamA;
  const UnitCardData* card = GameData::StaticData().CardData.GetData(CardId());
  // Without a card the hero stays uninitialised. A scale of 1 leaves body and reach unchanged.
  if (card) Init(isTeamA, UnitStatsHelper::UserUnitApplyBonusStat(*card), card->id, true, 1);
}

}  // namespace InGame::Campaign
