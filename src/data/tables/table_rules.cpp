/*
 * Checks content across files and adds what is wrong to the findings. One check asks each table
 * for an asset's own key and compares the answer with the asset. The other walks the described
 * fields of assets, templates and scenes, down through lists and records, in search of UnitCardId
 * values. Both read the loaded tables from PerRun<StaticData>.
 */
#include "data/tables/table_rules.h"

#include <fmt/core.h>

#include "data/tables/data_path.h"
#include "data/tables/static_data.h"
#include "engine/content/documents.h"
#include "engine/content/findings.h"
#include "engine/core/per_run.h"

namespace {

// An asset that its own key does not find has been replaced by a later one.
void RequireFound(const Asset& asset, const Asset* found, std::string_view key, Findings& findings) {
  // With cards A and B both on id 7, the index keeps B: A finds B and is reported, while B finds
  // itself, so the clash is reported once.
  if (found && found != &asset) {
    findings.Add(asset.Where(), fmt::format("{} has the same {} as {}", asset.Name(), key, found->Name()));
  }
}

template <class... Table>
void CheckKeys(Findings& findings, const Table&... tables) {
  const auto check = [&](const auto& table) {
    // Goes through Data, which still has every loaded asset; Dict has already lost the replaced
    // ones.
    for (const auto* asset : table.Data) RequireFound(*asset, table.GetData(table.GetKey(*asset)), "key", findings);
  };
  (check(tables), ...);
}

// Declared ahead because the two overloads call each other: a field opens into a view, and a view
// holds more fields.
void CheckKindsIn(const FieldView& view, const Place& place, Findings& findings);

void CheckKindsIn(const Field& field, const Place& place, Findings& findings) {
  if (field.inspectOnly) return;
  if (field.type != &FieldTypes::kTypeOf<UnitCardId>) {
    // A plain value opens into neither a list nor a record, so the walk ends there.
    return CheckKindsIn(field.type->view(field.address), place, findings);
  }
  const UnitCardId kind = *static_cast<const UnitCardId*>(field.address);
  if (kind != UnitCardId::None && !PerRun<StaticData>().CardData.GetData(kind)) {
    findings.Add(place, fmt::format("{} has no card", ToString(kind)));
  }
}

void CheckKindsIn(const FieldView& view, const Place& place, Findings& findings) {
  if (const auto* list = std::get_if<FieldView::List>(&view.value)) {
    for (const Field& item : list->items) CheckKindsIn(item, place, findings);
  } else if (const auto* record = std::get_if<FieldView::Record>(&view.value)) {
    for (const auto& [name, member] : record->members) CheckKindsIn(member, place, findings);
  }
}

}  // namespace

void CheckTableKeys(Findings& findings) {
  const StaticData& tables = PerRun<StaticData>();
  CheckKeys(findings, tables.AgainstDefenseData, tables.AgainstAttackData, tables.LegionData, tables.ChapterData,
            tables.RarityData, tables.CampaignData, tables.ConsumableData, tables.LegendTowerData);
  for (const char* folder : {DataPath::UNIT_CARD, DataPath::HERO_CARD, DataPath::SPECIAL_CARD}) {
    // StaticCardData keeps no list of what it loaded, so the folders are read again to reach the
    // replaced cards too.
    for (const CardData* card : Assets::LoadAll<CardData>(folder)) {
      RequireFound(*card, tables.CardData.GetData(card->id), "id", findings);
      if (const auto* unit = dynamic_cast<const UnitCardData*>(card)) {
        RequireFound(*unit, tables.CardData.GetData(unit->UnitCardId), "kind", findings);
      }
    }
  }
}

void CheckNamedKinds(Findings& findings) {
  for (const Asset* asset : Assets::FindAll("Data")) {
    // Describing needs a mutable value, though viewing changes nothing.
    CheckKindsIn(FieldList::Of(const_cast<Asset&>(*asset)).View(), asset->Where(), findings);
  }
  for (const char* folder : {"Prefabs", "Scenes"}) {
    for (const Ref<Object>& tree : Assets::Templates(folder)) {
      // Components on inactive objects are checked as well.
      for (const Ref<Component>& component : tree->GetAllInChildren<Component>(Inactive::Include)) {
        CheckKindsIn(FieldList::Of(*component).View(), component->Where(), findings);
      }
    }
  }
}
