#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/cards/card_data.h"
#include "data/rewards/boxes.h"
#include "engine/core/object.h"

// Loading by kind, and paying. The battle adds its own loaders to the namespace.
namespace GameUtil {

// "{0}" stands for the name of a UnitCardId.
inline constexpr const char* NAME_CARD_PREFIX = "unit-card-";
inline constexpr const char* PATH_UNITS_CARD_DATA = "Data/ScripableObject/UnitCard/unit-card-{0}";
inline constexpr const char* PATH_UNIT_UI_MODEL = "Prefabs/Unit/UI/model-ui-{0}";
inline constexpr const char* PATH_UNIT_CAMPAIGN_MODEL = "Prefabs/Unit/Campaign/model-campaign-{0}";
inline constexpr const char* PATH_UNIT_INGAME_MODEL = "Prefabs/Unit/Ingame/unit-ingame-{0}";

// One of the paths above for a kind. An outfit adds "-" and its number.
std::string GetUnitPath(std::string_view pattern, UnitCardId unitId, OutfitId outfitId = OutfitId::None);
std::string GetNameCard(UnitCardId unitId, OutfitId outfitId = OutfitId::None);

// Each gives nothing when the asset is absent. Heroes' cards lie in another folder: ask the card table.
const UnitCardData* GetCardData(UnitCardId unitId);
// The templates that show a kind in a menu and on a map.
Ref<Object> GetUnitUIModel(UnitCardId unitId, OutfitId outfitId = OutfitId::None);
Ref<Object> GetUnitCampaignModel(UnitCardId unitId, OutfitId outfitId = OutfitId::None);

// Whether the player holds every box. Of a card, only the spare copies count.
bool IsEnoughResource(const std::vector<AnyBox>& boxes);
inline bool IsEnoughResource(std::span<const ConsumableBoxData> boxes) { return IsEnoughResource(ToBoxes(boxes)); }
// Takes every box, or answers false and takes nothing.
bool CheckAndRemoveRequireResource(const std::vector<AnyBox>& boxes);
inline bool CheckAndRemoveRequireResource(std::span<const ConsumableBoxData> boxes) {
  return CheckAndRemoveRequireResource(ToBoxes(boxes));
}

}  // namespace GameUtil
