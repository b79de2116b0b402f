#pragma once

#include <vector>

#include "data/cards/card_data.h"
#include "data/cards/user_card.h"
#include "data/rewards/boxes.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/core/singleton.h"
#include "framework/popups/game_popup.h"

// One owned card in detail: its stats, its level-up and star-up with their costs, and its place in the deck.
class PreviewCardUI : public Singleton<PreviewCardUI>, public IGamePopup {
 public:
  static constexpr const char* STR_LEVEL = "Lv.";
  static constexpr const char* STR_SLASH = "/";
  // The stats show bare; their captions belong to the layout.
  static constexpr const char *STR_ATK = "ATK:", *STR_COST = "COST:", *STR_HP = "HP:", *STR_CD = "CD:", *STR_MS = "MS:";

  // Also moves the running tutorial on.
  void Open(int64_t cardId);
  void InitUI(int64_t cardId);
  void InitData(int64_t cardId);

  // Red for an amount that falls short, else green.
  static Color GetColorText(int uNumber, int requireNumber);

 private:
  void OnCreate() override;

  void ShowStats();
  void ShowTraits();
  void ShowLevelupOffer();
  void ShowStarUpOffer();
  std::vector<AnyBox> LevelupCost() const;
  std::vector<AnyBox> StarUpCost() const;

  void OnClickLevelup();
  void OnClickStarUp();
  void OnClickEquip();
  void OnClickUnEquip();
  void OnClickClose();
  // Takes the cost, or tells the player why not.
  bool Pay(const std::vector<AnyBox>& cost) const;
  void OnEnhanced();

  Ref<Object> _goMain;
  Ref<Button> _btnLevelup, _btnStarUp, _btnClose, _btnEquip, _btnUnEquip;
  Ref<Text> _tmpRarity, _tmpTitle, _tmpDes, _tmpLevel, _tmpCurrLevel, _tmpNextLevel;
  Ref<Text> _tmpAtk, _tmpCost, _tmpHp, _tmpCd, _tmpMsp;
  // What the three trait icons mean, in words.
  Ref<Text> _tmpTraits;
  Ref<Text> _tmpRequireLevelupMedal, _tmpRequireLevelup2, _tmpRequireStarUpCard, _tmpRequireStarUpGold;
  Ref<Image> _iconRequireLevelupMedal, _iconRequireLevelup2, _iconRequireStarUpCard, _iconRequireStarUpGold;
  Ref<Image> _imgIcon, iconRarity, bgCardRarity, iconAgainstType, iconAttackType, iconDefenseType;
  std::vector<Ref<Object>> _stars;
  // Gets the trigger "cheer" at each upgrade.
  Ref<Animator> cheer;
  const AudioClip* clipNotEnoughResource = nullptr;
  const AudioClip* clipEnhanceSuccess = nullptr;

  int64_t _cardId = 0;
  const UnitCardData* _cardData = nullptr;
  const UserCard* _uCardData = nullptr;

  FIELDS(PreviewCardUI, _goMain, _btnLevelup, _btnStarUp, _btnClose, _btnEquip, _btnUnEquip, _tmpRarity, _tmpTitle,
         _tmpDes, _tmpLevel, _tmpCurrLevel, _tmpNextLevel, _tmpAtk, _tmpCost, _tmpHp, _tmpCd, _tmpMsp, _tmpTraits,
         _tmpRequireLevelupMedal, _tmpRequireLevelup2, _tmpRequireStarUpCard, _tmpRequireStarUpGold,
         _iconRequireLevelupMedal, _iconRequireLevelup2, _iconRequireStarUpCard, _iconRequireStarUpGold, _imgIcon,
         iconRarity, bgCardRarity, iconAgainstType, iconAttackType, iconDefenseType, _stars, cheer,
         clipNotEnoughResource, clipEnhanceSuccess, kInspectOnly, _cardId, _cardData)
};
