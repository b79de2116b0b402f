/*
 * Shows the selected hero at the altar and sells levels of attack, health and mana regeneration.
 * Open picks the hero before InitUI draws the model, figures, costs and buttons, all of which need
 * it. The levels live in the user's altar data, so what is on screen is out of date after a
 * purchase until it is drawn again. A stat's click goes through Buy, and only a purchase that
 * succeeds leads to that redraw.
 */
#include "lobby/altar/altar_hero_ui.h"

#include "data/formulas/unit_stats_helper.h"
#include "data/save/game_saver.h"
#include "data/util/game_util.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "framework/sound/sound_controller.h"
#include "framework/util/extentions.h"
#include "lobby/cards/upgrade_notices.h"

namespace {

constexpr int kOvergradeEvery = 10;

BOHeroAltar& Altar() { return GameData::UserData().BOHeroAltar; }

std::string WithGain(int now, int next) {
  // The second figure is the gain and not the new total: 1200 going to 1260 shows 1,200 and 60
  // around the separator.
  return Extentions::ToShortString(now) + AltarHeroUI::STR_ + Extentions::ToShortString(next - now);
}

std::string WithGain(float now, float next) {
  return fmt::format("{:.2f}{}{:.2f}", now, AltarHeroUI::STR_, next - now);
}

}  // namespace

void AltarHeroUI::OnCreate() {
  for (const auto& button : {_btnAttackLevelup, _btnAttackOvergrade}) {
    // Both buttons of a stat share one handler, since they differ only in which is shown.
    button->onClick.Add(this, [this] { OnClickAtkLevelup(); });
  }
  for (const auto& button : {_btnHpLevelup, _btnHpOvergrade}) button->onClick.Add(this, [this] { OnClickHpLevelup(); });
  for (const auto& button : {_btnRegenManaLevelup, _btnRegenManaOvergrade}) {
    button->onClick.Add(this, [this] { OnClickRegenManaLevelup(); });
  }
  _btnClose->onClick.Add(this, [this] { OnClickClose(); });
  // Only once it has been active does the panel listen to the button that shows it.
  _skillPanel->Owner().SetActive(true);
  // The panel and the footer start shifted away, so that the first Open has somewhere to slide
  // them in from.
  GameExtentions::TranslatePositionUI(*goPanelUpgrade, 600, 0);
  GameExtentions::TranslatePositionUI(screenFooterVisual->Owner(), 0, -100);
}

void AltarHeroUI::Open() {
  Tweens::LocalMove(*goPanelUpgrade, Axis::X, 0, 0.5f);
  screenFooterVisual->Show({});
  goMain->SetActive(true);
  _unitCardId = Altar().SelectedHeroId();
  // Must be set before InitUI, which throws if the hero has no card.
  _heroData = GameData::StaticData().CardData.GetHero(_unitCardId);
  InitUI();
  OnOpen();
}

void AltarHeroUI::OnClickClose() {
  Tweens::LocalMove(*goPanelUpgrade, Axis::X, 700, 0.35f);
  // The screen stays active until the footer has finished hiding, or the closing slide would be
  // cut short. The model goes at the same moment.
  screenFooterVisual->Hide([this] {
    goMain->SetActive(false);
    RemoveModel();
  });
  OnClose();
}

// Built afresh at each call, because the levels are copied in and a stored array would keep the
// old ones after a purchase.
std::array<AltarHeroUI::Stat, 3> AltarHeroUI::Stats() const {
  return {{{Altar().LevelAttack(), tfRequireAtkContainer, _btnAttackLevelup, _btnAttackOvergrade},
           {Altar().LevelHp(), tfRequireHpContainer, _btnHpLevelup, _btnHpOvergrade},
           {Altar().LevelRegenMana(), tfRequireRegenContainer, _btnRegenManaLevelup, _btnRegenManaOvergrade}}};
}

void AltarHeroUI::InitUI() {
  DebugCustom::Assert(_heroData != nullptr, "AltarHeroUI : the selected hero has no card");
  // One is left when the screen opens again before it has closed.
  RemoveModel();
  if (const Ref<Object> model = GameUtil::GetUnitUIModel(_heroData->UnitCardId)) {
    modelHero = &Instantiate(*model, &*tfSpawnPos);
  } else {
    // A missing model is only logged, so the stats and buttons still work without it.
    Log::Error("The hero {} has no display model", ToString(_unitCardId));
  }
  _tmpRarity->SetText(ToString(_heroData->rarity));
  _tmpTitle->SetText(_heroData->cardName);
  InitStat();
  InitRequire();
  ShowSingleSkill();
  UpdateButtonState();
}

void AltarHeroUI::InitStat() {
  using namespace UnitStatsHelper;
  const UnitStat& base = _heroData->UnitStat;
  // The call with true supplies the figure to compare against, from which WithGain takes the gain.
  _tmpAtk->SetText(WithGain(HeroCalculateAtk(base.Attack), HeroCalculateAtk(base.Attack, true)));
  _tmpHp->SetText(WithGain(HeroCalculateHp(base.HpMax), HeroCalculateHp(base.HpMax, true)));
  _tmpRegenMana->SetText(
      WithGain(HeroCalculateRegenMana(base.RegenStamina), HeroCalculateRegenMana(base.RegenStamina, true)));
}

void AltarHeroUI::InitRequire() {
  ClearRequire();
  for (const Stat& stat : Stats()) {
    // Prices the level after the current one, the same level that the stat's click hands to Buy,
    // so the cost shown is the cost taken.
    for (const ConsumableBoxData& box : BOHeroAltar::GetRequireResources(stat.level + 1)) {
      RequireUpgradeUI& row = Instantiate(*templateRequire, &*stat.costContainer);
      row.Init(box);
      requireUIs.emplace_back(&row);
    }
  }
}

void AltarHeroUI::ClearRequire() {
  // The exchange empties the member first, so no destroyed row is left in it.
  for (const auto& row : std::exchange(requireUIs, {})) {
    // Or it would share this frame's layout with the row that replaces it.
    row->Owner().SetActive(false);
    row->Owner().Destroy();
  }
}

void AltarHeroUI::UpdateButtonState() {
  for (const Stat& stat : Stats()) {
    // At level 9 the next is 10, so the overgrade button shows; at level 10 the next is 11 and the
    // ordinary one returns.
    const bool isOvergrade = (stat.level + 1) % kOvergradeEvery == 0;
    stat.levelup->Owner().SetActive(!isOvergrade);
    stat.overgrade->Owner().SetActive(isOvergrade);
  }
}

void AltarHeroUI::ShowSingleSkill() {
  const auto& skills = _heroData->HeroSkills;
  // Only the first skill is shown. For a hero without one, the panel is left as it was.
  if (!skills.empty() && skills.front()) _skillPanel->Init(*skills.front());
}

void AltarHeroUI::RemoveModel() {
  if (modelHero) modelHero->Destroy();
  // Clearing the reference makes a second call harmless, as happens when the screen closes and
  // opens again.
  modelHero = nullptr;
}

void AltarHeroUI::OnClickAtkLevelup() {
  if (Buy(Altar().LevelAttack() + 1, &BOHeroAltar::LevelupAttack)) OnLevelupSuccess();
}

void AltarHeroUI::OnClickHpLevelup() {
  if (Buy(Altar().LevelHp() + 1, &BOHeroAltar::LevelupHp)) OnLevelupSuccess();
}

void AltarHeroUI::OnClickRegenManaLevelup() {
  if (Buy(Altar().LevelRegenMana() + 1, &BOHeroAltar::LevelupRegenMana)) OnLevelupSuccess();
}

void AltarHeroUI::OnClickSkillCdLevelup() {
  if (Buy(Altar().LevelSkillCd(), &BOHeroAltar::LevelupSkillCd)) InitStat();
}

bool AltarHeroUI::Buy(int level, bool (BOHeroAltar::*raise)()) {
  // The maximum is tested before the resources, since the next check also takes them and a refused
  // purchase must cost nothing.
  if (BOHeroAltar::IsMaxLevel(level)) {
    UpgradeNotices::Refuse(StringDictionary::HERO_PROPERTY_MAX_LEVEL);
    return false;
  }
  if (!GameUtil::CheckAndRemoveRequireResource(BOHeroAltar::GetRequireResources(level))) {
    UpgradeNotices::Refuse(StringDictionary::NOT_ENOUGH_RESOURCE);
    return false;
  }
  (Altar().*raise)();
  GameSaver::SaveAtEndOfFrame();
  UpgradeNotices::Succeed();
  SoundController::Instance().PlaySound(clipEnhanceSuccess);
  cheer->SetTrigger("cheer");
  return true;
}

void AltarHeroUI::OnLevelupSuccess() {
  // The new level changes the figures, the next price and perhaps which button shows, so all three
  // are redrawn. The model and skill stay, as the hero is the same.
  InitStat();
  InitRequire();
  UpdateButtonState();
}
