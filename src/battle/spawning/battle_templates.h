#pragma once

#include <cstdint>

#include "engine/core/ref.h"

class FloatingDamage;
enum class OutfitId : int32_t;
enum class UnitCardId : int32_t;
namespace InGame::Campaign {
class Unit;
}

// The battle's templates, each loaded once a run. A missing one is reported and gives nothing.
namespace GameUtil {

Ref<InGame::Campaign::Unit> GetUnitInGameModel(UnitCardId unitId, OutfitId outfitId);
Ref<FloatingDamage> GetFloatingDamageTemplate();

}  // namespace GameUtil
