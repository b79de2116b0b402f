#pragma once

#include <vector>

#include "battle/preview/preview_enemy_panel.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "framework/core/singleton.h"
#include "framework/popups/game_popup.h"

struct LevelData;

// Shows whom a level sends before the player commits to it. A scene that opens it holds one
// `use: Prefabs/Battle/PreviewEnemyPopup`.
class PreviewEnemyPopup : public Singleton<PreviewEnemyPopup>, public IGamePopup {
 public:
  // A campaign level, with Avoid and Fight.
  void Open(int levelId, Action onFight);
  // For looking only.
  void Open(const LevelData& levelData);

  // The roar wave's card, then each wave's, repeats included.
  static std::vector<const UnitCardData*> CreateCards(const LevelData& levelData);
  void CardPanelUI(const LevelData& levelData);

 private:
  void OnCreate() override;

  void Show(const LevelData& levelData, bool offerFight);
  void ShowBoss(const UnitCardData* card);
  void Close();
  void Fight();

  Ref<Object> goMain;
  Ref<Object> tfSpawnAnimation;
  Ref<Image> imgBossLegionIcon;
  Ref<Text> tmpBossName;
  Ref<Text> tmpBossLegion;
  // Stands in for the boss of a level that has none.
  Ref<Object> goNoBoss;
  Ref<PreviewEnemyPanel> previewEnemyPanel;
  Ref<Button> btnClose;
  Ref<Button> btnAvoid;
  Ref<Button> btnFight;

  Ref<Object> _bossUI;
  Action OnFight;

  FIELDS(PreviewEnemyPopup, goMain, tfSpawnAnimation, imgBossLegionIcon, tmpBossName, tmpBossLegion, goNoBoss,
         previewEnemyPanel, btnClose, btnAvoid, btnFight, kInspectOnly, _bossUI)
};
