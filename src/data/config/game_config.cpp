/*
 * Makes the tuning object the one lasting instance, and reports each starting card whose id has no
 * unit card in the tables.
 */
#include "data/config/game_config.h"

#include <fmt/core.h>

#include "data/tables/static_data.h"
#include "engine/content/findings.h"

void GameConfig::OnCreate() { PersistAsOnlyInstance(); }

void GameConfig::Check(Findings& findings) const {
  for (const UserCard& card : StartupCampaignCards) {
    // Reads the tables through PerRun, since GameData::StaticData would also load the saved
    // records.
    findings.Require(PerRun<StaticData>().CardData.GetUnit(card.staticCardId) != nullptr, Where(),
                     fmt::format("no unit card has the id {}", card.staticCardId));
  }
}
