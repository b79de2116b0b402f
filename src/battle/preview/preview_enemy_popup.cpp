/*
 * Fills the popup from a level's data: the boss with its legion and model, then a card for each
 * wave. Both Open overloads end in Show and differ in whether Avoid and Fight are offered; the one
 * taking an id also stores the callback that Fight runs. A missing boss or legion travels as null
 * and is shown as a blank.
 */
#include "battle/preview/preview_enemy_popup.h"

#include "data/game_data.h"
#include "data/util/game_util.h"
#include "engine/ui/image.h"

namespace {

const UnitCardData* CardOf(UnitCardId kind) { return GameData::StaticData().CardData.GetData(kind); }

// Passes a null card through as a null legion, so callers need only test the result.
const LegionData* LegionOf(const UnitCardData* card) {
  return card ? GameData::StaticData().LegionData.GetData(card->UnitStat.UnitLegion) : nullptr;
}

}  // namespace

void ElementEnemyPreview::InitUI() {
  BaseElementUI::InitUI();
  const LegionData* legion = LegionOf(Data());
  imgIcon->SetSprite(Data()->icon);
  imgLegionIcon->SetSprite(legion ? legion->icon : nullptr);
}

void PreviewEnemyPopup::OnCreate() {
  btnClose->onClick.Add(this, [this] { Close(); });
  btnAvoid->onClick.Add(this, [this] { Close(); });
  btnFight->onClick.Add(this, [this] { Fight(); });
}

void PreviewEnemyPopup::Open(int levelId, Action onFight) {
  const LevelData* level = GameData::StaticData().CampaignData.GetData(levelId);
  // An unknown id leaves the popup and the earlier callback as they were.
  if (!level) return Log::Error("There is no level {}", levelId);
  OnFight = std::move(onFight);
  Show(*level, true);
}

void PreviewEnemyPopup::Open(const LevelData& levelData) { Show(levelData, false); }

void PreviewEnemyPopup::Show(const LevelData& levelData, bool offerFight) {
  goMain->SetActive(true);
  ShowBoss(CardOf(levelData.bossSpawnData.bossId));
  CardPanelUI(levelData);
  btnAvoid->Owner().SetActive(offerFight);
  btnFight->Owner().SetActive(offerFight);
}

void PreviewEnemyPopup::ShowBoss(const UnitCardData* card) {
  const LegionData* legion = LegionOf(card);
  imgBossLegionIcon->SetSprite(legion ? legion->icon : nullptr);
  tmpBossLegion->SetText(legion ? legion->title : "");
  tmpBossName->SetText(card ? card->cardName : "");
  if (goNoBoss) goNoBoss->SetActive(!card);

  // The popup is reused, so the last boss's model has to go first, or the models would pile up
  // under tfSpawnAnimation.
  if (_bossUI) _bossUI->Destroy();
  const Ref<Object> model = card ? GameUtil::GetUnitUIModel(card->UnitCardId) : nullptr;
  _bossUI = model ? &Instantiate(*model, tfSpawnAnimation.Get()) : nullptr;
}

// A roar wave of card A followed by waves of B, B and A gives A, B, B, A.
std::vector<const UnitCardData*> PreviewEnemyPopup::CreateCards(const LevelData& levelData) {
  std::vector<const UnitCardData*> cards;
  if (levelData.BossRoarSpawnData) cards.push_back(CardOf(levelData.BossRoarSpawnData->unitCardId));
  for (const WaveData& wave : levelData.spawnDatas) cards.push_back(CardOf(wave.unitCardId));
  // Ids without a card are dropped, because ElementEnemyPreview reads its data's icon without a
  // null check.
  std::erase(cards, nullptr);
  return cards;
}

void PreviewEnemyPopup::CardPanelUI(const LevelData& levelData) { previewEnemyPanel->Init(CreateCards(levelData), {}); }

void PreviewEnemyPopup::Close() { goMain->SetActive(false); }

void PreviewEnemyPopup::Fight() {
  // Closing comes before the callback; the other way round, a preview opened by the callback would
  // be hidden again.
  Close();
  // A copy, since it may open the next preview.
  if (const Action onFight = OnFight) onFight();
}
