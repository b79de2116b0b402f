/*
 * Finds cards and models by building an asset path from the name of a UnitCardId, and makes the
 * player pay. A price is a list of boxes, each of a consumable or of cards, and std::visit picks
 * the Holds and Take overloads that fit. Payment goes in two passes: Holds is asked of the boxes
 * first, and Take runs only when all of them pass.
 */
#include "data/util/game_util.h"

#include <algorithm>

#include "data/game_data.h"
#include "engine/words/words.h"
#include "framework/util/debug_custom.h"

namespace GameUtil {
namespace {

// Assets keeps each template for the run, so there is no cache here.
Ref<Object> LoadModel(std::string_view pattern, UnitCardId unitId, OutfitId outfitId, const char* notFound) {
  const std::string path = GetUnitPath(pattern, unitId, outfitId);
  const Ref<Object> model = Assets::Template(path);
  // A missing model is logged below and returned as null, so callers must test for it.
  if (model) return model;
  DebugCustom::LogError(notFound, static_cast<int>(unitId));
  Log::Warning("The model {} is missing", path);
  return nullptr;
}

// Null both for a kind without a card and for a card that the player's collection does not find.
const UserCard* OwnedCard(UnitCardId kind) {
  const UnitCardData* card = GameData::StaticData().CardData.GetData(kind);
  return card ? GameData::UserData().BOMilitaryCollection.FindUserCard(card->id) : nullptr;
}

bool Holds(const ConsumableBoxData& box) {
  return GameData::UserData().BOConsumable.GetCount(box.consumable) >= box.quantity;
}

bool Holds(const CardBoxData& box) {
  const UserCard* card = OwnedCard(box.cardId);
  return card && card->NumberEnhance() >= box.quantity;
}

void Take(const ConsumableBoxData& box) { GameData::UserData().BOConsumable.Add(box.consumable, -box.quantity); }

void Take(const CardBoxData& box) {
  // Holds must have passed first, for the card found is used here without a test for null.
  GameData::UserData().BOMilitaryCollection.RemoveCard(OwnedCard(box.cardId)->staticCardId, box.quantity);
}

}  // namespace

std::string GetUnitPath(std::string_view pattern, UnitCardId unitId, OutfitId outfitId) {
  // With PATH_UNIT_UI_MODEL, a kind named X and outfit 2, the result is
  // "Prefabs/Unit/UI/model-ui-X-2".
  const std::string path = Words::Format(pattern, ToString(unitId));
  return outfitId == OutfitId::None ? path : fmt::format("{}-{}", path, static_cast<int>(outfitId));
}

std::string GetNameCard(UnitCardId unitId, OutfitId) { return NAME_CARD_PREFIX + ToString(unitId); }

const UnitCardData* GetCardData(UnitCardId unitId) {
  const std::string path = GetUnitPath(PATH_UNITS_CARD_DATA, unitId);
  Log::Info("{}", path);
  return Assets::Load<UnitCardData>(path);
}

Ref<Object> GetUnitUIModel(UnitCardId unitId, OutfitId outfitId) {
  return LoadModel(PATH_UNIT_UI_MODEL, unitId, outfitId, "[GetUnit-UI-Prefab] Not found=");
}

Ref<Object> GetUnitCampaignModel(UnitCardId unitId, OutfitId outfitId) {
  return LoadModel(PATH_UNIT_CAMPAIGN_MODEL, unitId, outfitId, "[GetUnit-Campaign-Prefab] Not found=");
}

bool IsEnoughResource(const std::vector<AnyBox>& boxes) {
  return std::ranges::all_of(
      boxes, [](const AnyBox& any) { return std::visit([](const auto& box) { return Holds(box); }, any); });
}

bool CheckAndRemoveRequireResource(const std::vector<AnyBox>& boxes) {
  // Checking before the first Take keeps a refusal from leaving half a price paid. An empty list
  // counts as paid.
  if (!IsEnoughResource(boxes)) return false;
  for (const AnyBox& any : boxes) std::visit([](const auto& box) { Take(box); }, any);
  return true;
}

}  // namespace GameUtil
