#pragma once

#include <vector>

#include "data/game_data.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "framework/core/singleton.h"
#include "framework/popups/game_popup.h"
#include "lobby/altar/hero_skill_element_ui.h"
#include "lobby/altar/require_upgrade_ui.h"
#include "lobby/hub/footer_visuals.h"

// The screen where the hero's attack, hit points and stamina income are raised, a level at a time. It stops one
// level below GameConfig's HeroAltarMaxLevel.
class AltarHeroUI : public Singleton<AltarHeroUI>, public IGamePopup {
 public:
  // Between a stat and what its next level adds.
  static constexpr const char* STR_ = " +<color=\"yellow\"/>";
  static constexpr const char* LEVEL = "Lv.";
  static constexpr const char* STR_S = "s";

  void Open();
  // No button leads here.
  void OnClickSkillCdLevelup();

 private:
  // One of the three rows.
  struct Stat {
    int level;
    Ref<Object> costContainer;
    Ref<Button> levelup, overgrade;
  };

  void OnCreate() override;

  std::array<Stat, 3> Stats() const;
  void InitUI();
  void InitStat();
  void InitRequire();
  void ClearRequire();
  void UpdateButtonState();
  void ShowSingleSkill();
  void RemoveModel();

  void OnClickAtkLevelup();
  void OnClickHpLevelup();
  void OnClickRegenManaLevelup();
  void OnClickClose();
  // Pays that level's price and raises the stat, or tells the player why not.
  bool Buy(int level, bool (BOHeroAltar::*raise)());
  void OnLevelupSuccess();

  Ref<Object> goMain, goPanelUpgrade;
  Ref<ScreenFooterVisual> screenFooterVisual;
  Ref<Button> _btnAttackLevelup, _btnHpLevelup, _btnRegenManaLevelup, _btnClose;
  // These take the others' place for every tenth level, which costs stone as well.
  Ref<Button> _btnAttackOvergrade, _btnHpOvergrade, _btnRegenManaOvergrade;
  Ref<Object> tfSpawnPos;
  Ref<Text> _tmpRarity, _tmpTitle, _tmpAtk, _tmpHp, _tmpRegenMana;
  // These keep their authored words.
  Ref<Text> _tmpDes, _tmpCostStamina;
  Ref<Object> tfRequireAtkContainer, tfRequireHpContainer, tfRequireRegenContainer;
  Ref<RequireUpgradeUI> templateRequire;
  Ref<HeroSkillElementUI> _skillPanel;
  // At each upgrade the clip plays and the animator gets the trigger "cheer".
  const AudioClip* clipEnhanceSuccess = nullptr;
  Ref<Animator> cheer;

  std::vector<Ref<RequireUpgradeUI>> requireUIs;
  UnitCardId _unitCardId = UnitCardId::None;
  const HeroCardData* _heroData = nullptr;
  Ref<Object> modelHero;

  FIELDS(AltarHeroUI, goMain, goPanelUpgrade, screenFooterVisual, _btnAttackLevelup, _btnHpLevelup,
         _btnRegenManaLevelup, _btnClose, _btnAttackOvergrade, _btnHpOvergrade, _btnRegenManaOvergrade, tfSpawnPos,
         _tmpRarity, _tmpTitle, _tmpAtk, _tmpHp, _tmpRegenMana, _tmpDes, _tmpCostStamina, tfRequireAtkContainer,
         tfRequireHpContainer, tfRequireRegenContainer, templateRequire, _skillPanel, clipEnhanceSuccess, cheer,
         kInspectOnly, requireUIs, _unitCardId, _heroData, modelHero)
};
