#pragma once

#include "data/save/user_data.h"
#include "data/tables/static_data.h"

// The root of all game data. The first call of either function loads the tables and then the saved
// records; both last for the run.
//   GameData::StaticData().CardData.GetData(UnitCardId::Soldier_Archer)
//   GameData::UserData().BOConsumable.GetCount(ConsumableType::GOLD)
namespace GameData {

const ::StaticData& StaticData();
::UserData& UserData();

}  // namespace GameData
